#!/usr/bin/env bash
# Builds Velkaron (Release) and installs both modules where hosts look for them
# (scripts/install-modules.sh), the factory presets and the user manual into the user's
# Documents folder.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-release"

"$root/scripts/install-deps.sh" build

export CCACHE_SLOPPINESS=time_macros
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELKARON_BUILD_TESTS=OFF
cmake --build "$build" --target Velkaron_VST3 Velkaron_VST

bash "$root/scripts/install-modules.sh" "$build/Velkaron_artefacts/Release"

# The Documents folder as the plug-in finds it: the desktop's user-dirs setting when that
# folder exists, else ~/Documents.
documents="$HOME/Documents"
if [ -f "$HOME/.config/user-dirs.dirs" ]; then
    configured=$(sed -n 's/^XDG_DOCUMENTS_DIR="\(.*\)"$/\1/p' "$HOME/.config/user-dirs.dirs")
    configured=${configured//\$HOME/$HOME}
    [ -n "$configured" ] && [ -d "$configured" ] && documents=$configured
fi

# Factory presets are ours to replace; the user's own presets are never touched.
presets="$documents/Dravolt/Plugin Presets/Velkaron/Presets"
rm -rf "$presets/Factory"
mkdir -p "$presets/Factory" "$presets/User"
cp -R "$root/presets/Factory/." "$presets/Factory/"

bash "$root/manual/build-manual.sh" "$documents/Dravolt/Manuals/Velkaron"

echo "Installed the factory presets into $presets and the manual into $documents/Dravolt/Manuals/Velkaron"
