#!/usr/bin/env bash
# Runs a command with a folder whose name is not UTF-8: "Müller" in Latin-1 (4d fc 6c 6c 65 72),
# made inside the folder given first and removed afterwards. It is the home folder; after
# --data-home the local data folder (XDG_DATA_HOME), the home folder staying as it is; after
# --music-folder the music folder that ~/.config/user-dirs.dirs names beside a plain documents
# line, in a home folder of its own.
set -euo pipefail
mode=home
case "$1" in
    --data-home | --music-folder) mode="${1#--}"; shift ;;
esac
latin1=$(printf 'M\374ller')
case "$mode" in
    home)
        folder="$1/$latin1"
        mkdir -p "$folder"
        export HOME="$folder" ;;
    data-home)
        folder="$1/$latin1"
        mkdir -p "$folder"
        export XDG_DATA_HOME="$folder" ;;
    music-folder)
        folder="$1/user-dirs"
        mkdir -p "$folder/.config" "$folder/$latin1"
        printf 'XDG_MUSIC_DIR="$HOME/%s"\nXDG_DOCUMENTS_DIR="$HOME/Documents"\n' "$latin1" \
            > "$folder/.config/user-dirs.dirs"
        export HOME="$folder" XDG_DATA_HOME="$folder/.local/share" ;;
esac
shift
status=0
"$@" || status=$?
rm -rf "$folder"
exit "$status"
