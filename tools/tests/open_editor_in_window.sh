#!/usr/bin/env bash
# Opens the editor of the built VST3 the way a host does, in a real top-level window, lets
# it run for a second and closes it; LeakSanitizer then checks that nothing was leaked.
#
#   open_editor_in_window.sh <VelkaronHost> <Velkaron.vst3> <liblsan.so.0>
set -euo pipefail

host=$1
bundle=$2
leak_sanitizer=$3
[ -f "$leak_sanitizer" ] || { echo "no LeakSanitizer runtime at '$leak_sanitizer'" >&2; exit 1; }

# The plug-in keeps its settings and looks for presets below HOME, and the toolkit keeps its
# cache in XDG_CACHE_HOME: they are a private home's.
: "${VELKARON_PRIVATE_HOME:?runs in a private home: through ctest or tests/support/private_home.sh}"

status=0
output=$("$(dirname "$0")/../on_virtual_display.sh" \
         env LD_PRELOAD="$leak_sanitizer" "$host" open-editor "$bundle" --seconds=1) || status=$?
echo "$output"
[ "$status" -eq 0 ] || exit "$status"

# Shown for at least the second asked for: a machine busy with other tests may take longer.
[[ $output =~ "Velkaron editor 836 x 450, shown for "([0-9]+)\.[0-9]" s, closed" ]] && (( BASH_REMATCH[1] >= 1 ))
