#!/usr/bin/env bash
# Builds Velkaron (Release) and installs both modules into the user's plug-in folders.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-release"

"$root/scripts/install-deps.sh" build

export CCACHE_SLOPPINESS=time_macros
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELKARON_BUILD_TESTS=OFF
cmake --build "$build" --target Velkaron_VST3 Velkaron_VST

artefacts="$build/Velkaron_artefacts/Release"
mkdir -p "$HOME/.vst3" "$HOME/.vst"
rm -rf "$HOME/.vst3/Velkaron.vst3"
cp -R "$artefacts/VST3/Velkaron.vst3" "$HOME/.vst3/"
cp "$artefacts/VST/Velkaron.so" "$HOME/.vst/Velkaron.so"

echo "Installed $HOME/.vst3/Velkaron.vst3 and $HOME/.vst/Velkaron.so"
