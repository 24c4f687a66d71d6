#!/usr/bin/env bash
# Installs the built plug-in modules where Linux hosts look for them without configuration:
#   Velkaron.vst3 into ~/.vst3 (every VST3 host);
#   Velkaron.so into ~/.vst (most VST2 hosts: REAPER, Bitwig, Carla, Zrythm, ...),
#   linked from ~/.lxvst (hosts that look for Linux VST2 modules there) and from
#   /usr/local/lib/lxvst (Ardour, which looks for VST2 modules only in system folders; this
#   link needs root, or sudo).
#
#   install-modules.sh <artefacts folder: the build's Velkaron_artefacts/Release>
#
# VELKARON_LXVST_DIR replaces /usr/local/lib/lxvst (for tests, or to leave system folders alone).
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 ARTEFACTS_FOLDER" >&2
    exit 2
fi

artefacts=$1
system_lxvst=${VELKARON_LXVST_DIR:-/usr/local/lib/lxvst}

mkdir -p "$HOME/.vst3" "$HOME/.vst" "$HOME/.lxvst"
rm -rf "$HOME/.vst3/Velkaron.vst3"
cp -R "$artefacts/VST3/Velkaron.vst3" "$HOME/.vst3/"
# Replaced by a rename, so that a running host keeps the module it has loaded intact.
cp "$artefacts/VST/Velkaron.so" "$HOME/.vst/Velkaron.so.new"
mv -f "$HOME/.vst/Velkaron.so.new" "$HOME/.vst/Velkaron.so"
ln -sfn ../.vst/Velkaron.so "$HOME/.lxvst/Velkaron.so"

# Runs a command with the rights to change folder: as we are, or through sudo.
as_owner_of()
{
    local folder=$1
    shift
    if [ -w "$folder" ] || [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo > /dev/null; then
        sudo "$@"
    else
        return 1
    fi
}

# The nearest existing folder decides who may create the system folder.
existing_parent=$system_lxvst
while [ ! -d "$existing_parent" ]; do existing_parent=$(dirname "$existing_parent"); done

if as_owner_of "$existing_parent" mkdir -p "$system_lxvst" \
    && as_owner_of "$system_lxvst" ln -sfn "$HOME/.vst/Velkaron.so" "$system_lxvst/Velkaron.so"; then
    echo "Installed $HOME/.vst3/Velkaron.vst3 and $HOME/.vst/Velkaron.so, linked from $HOME/.lxvst and $system_lxvst"
else
    echo "Installed $HOME/.vst3/Velkaron.vst3 and $HOME/.vst/Velkaron.so, linked from $HOME/.lxvst" >&2
    echo "Ardour will not find the VST2 module until $system_lxvst/Velkaron.so links to it (needs root)" >&2
fi
