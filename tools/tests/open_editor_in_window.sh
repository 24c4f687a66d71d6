#!/usr/bin/env bash
# Opens the editor of the built VST3 the way a host does, in a real top-level window, lets
# it run for a second and closes it; LeakSanitizer then checks that nothing was leaked.
#
#   open_editor_in_window.sh <VelkaronHost> <Velkaron.vst3> <liblsan.so.0>
#
# It runs itself on a virtual X server. A bare X server has no window manager, and JUCE's
# windows need the atoms that one creates, so a small one is started first and waited for.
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

host=$1
bundle=$2
leak_sanitizer=$3
[ -f "$leak_sanitizer" ] || { echo "no LeakSanitizer runtime at '$leak_sanitizer'" >&2; exit 1; }

# The plug-in keeps its settings and looks for presets below HOME: give it a scratch one.
home=$(mktemp -d)
window_manager=
trap 'kill $window_manager 2>/dev/null || true; rm -rf "$home"' EXIT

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

status=0
output=$(HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache \
         XDG_DOCUMENTS_DIR=$home/Documents LD_PRELOAD=$leak_sanitizer \
         "$host" open-editor "$bundle" --seconds=1) || status=$?
echo "$output"
[ "$status" -eq 0 ] || exit "$status"

[[ $output == *"Velkaron editor 836 x 450, shown for 1."*" s, closed"* ]]
