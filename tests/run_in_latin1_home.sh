#!/usr/bin/env bash
# Runs a command with a home folder whose name is not UTF-8: "Müller" in Latin-1 (4d fc 6c 6c 65 72),
# made inside the current (private) home folder and removed afterwards.
set -euo pipefail
home="$HOME/$(printf 'M\374ller')"
mkdir -p "$home"
status=0
HOME="$home" "$@" || status=$?
rm -rf "$home"
exit "$status"
