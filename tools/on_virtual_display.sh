#!/usr/bin/env bash
# Runs a command that opens windows on a machine without a desktop: on a virtual X server, with
# a small window manager started first and waited for. A bare X server has no window manager,
# and JUCE's windows need the atoms that one creates.
#
#   tools/on_virtual_display.sh <command> [<argument> ...]
set -euo pipefail

# xvfb-run -a can pick a display number another server is taking at the same moment; then
# nothing answers on it, and a fresh server is tried.
no_x_server=75
if [ -z "${VELKARON_ON_VIRTUAL_DISPLAY:-}" ]; then
    for attempt in 1 2 3; do
        status=0
        VELKARON_ON_VIRTUAL_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@" || status=$?
        [ "$status" -eq "$no_x_server" ] || exit "$status"
        echo "no X server answered on the virtual display; starting another" >&2
    done
    exit 1
fi
unset VELKARON_ON_VIRTUAL_DISPLAY

window_manager=
trap 'kill $window_manager 2>/dev/null || true' EXIT

for attempt in $(seq 40); do
    xprop -root > /dev/null 2>&1 && break
    [ "$attempt" -lt 40 ] || exit "$no_x_server"
    sleep 0.05
done

matchbox-window-manager -use_titlebar no -use_cursor no &
window_manager=$!
for attempt in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    # A manager that gave up found no usable display.
    kill -0 "$window_manager" 2>/dev/null || exit "$no_x_server"
    [ "$attempt" -lt 100 ] || { echo "the window manager did not start" >&2; exit 1; }
    sleep 0.05
done

"$@"
