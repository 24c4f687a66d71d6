#!/usr/bin/env bash
# Runs a command with a folder whose name is not UTF-8: "Müller" in Latin-1 (4d fc 6c 6c 65 72),
# made in a folder of its own in TMPDIR and removed afterwards. It is the home folder; after
# --data-home the local data folder (XDG_DATA_HOME), the home folder staying as it is; after
# --music-folder the music folder that ~/.config/user-dirs.dirs names beside a plain documents
# line, in a home folder of its own; after --documents-line the documents folder that the file
# names, in a home folder of its own: the command runs with the filter UnnamedDocumentsFolder.*,
# then the line is mended and it runs again with MendedDocumentsFolder.*, as a user's next
# instance would. The XDG config and cache folders stay where they are: GLib
# caches its settings in XDG_CACHE_HOME when a process opens its first window, and that is none of
# the plug-in's doing.
set -euo pipefail
mode=home
case "$1" in
    --data-home | --music-folder | --documents-line) mode="${1#--}"; shift ;;
esac
around=$(mktemp -d "${TMPDIR:-/tmp}/latin1.XXXXXX")
latin1=$(printf 'M\374ller')
case "$mode" in
    home)
        mkdir "$around/$latin1"
        export HOME="$around/$latin1" ;;
    data-home)
        mkdir "$around/$latin1"
        export XDG_DATA_HOME="$around/$latin1" ;;
    music-folder)
        folder="$around/user-dirs"
        mkdir -p "$folder/.config" "$folder/$latin1"
        printf 'XDG_MUSIC_DIR="$HOME/%s"\nXDG_DOCUMENTS_DIR="$HOME/Documents"\n' "$latin1" \
            > "$folder/.config/user-dirs.dirs"
        export HOME="$folder" XDG_DATA_HOME="$folder/.local/share" ;;
    documents-line)
        folder="$around/user-dirs"
        mkdir -p "$folder/.config" "$folder/$latin1"
        printf 'XDG_DOCUMENTS_DIR="$HOME/%s"\n' "$latin1" > "$folder/.config/user-dirs.dirs"
        export HOME="$folder" XDG_DATA_HOME="$folder/.local/share" ;;
esac
status=0
if [ "$mode" = documents-line ]; then
    "$@" --gtest_filter='UnnamedDocumentsFolder.*' || status=$?
    printf 'XDG_DOCUMENTS_DIR="$HOME/Documents"\n' > "$HOME/.config/user-dirs.dirs"
    VELKARON_DOCUMENTS_LINE_MENDED=1 "$@" --gtest_filter='MendedDocumentsFolder.*' || status=$?
else
    "$@" || status=$?
fi
rm -rf "$around"
exit "$status"
