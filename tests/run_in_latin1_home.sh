#!/usr/bin/env bash
# Runs a command with a home folder whose name is not UTF-8: "Müller" in Latin-1 (4d fc 6c 6c 65 72),
# made inside the folder given first and removed afterwards. After --data-home that folder is the
# local data folder (XDG_DATA_HOME) instead, and the home folder stays as it is.
set -euo pipefail
variable=HOME
if [ "$1" = --data-home ]; then
    variable=XDG_DATA_HOME
    shift
fi
folder="$1/$(printf 'M\374ller')"
shift
mkdir -p "$folder"
status=0
env "$variable=$folder" "$@" || status=$?
rm -rf "$folder"
exit "$status"
