#!/usr/bin/env bash
# Runs a command with a home folder whose name is not UTF-8: "Müller" in Latin-1 (4d fc 6c 6c 65 72),
# alone in a folder made for it in TMPDIR and removed afterwards. The XDG folders stay where they
# are: GLib caches its settings in XDG_CACHE_HOME when a process opens its first window, and that
# is none of the plug-in's doing.
set -euo pipefail
around=$(mktemp -d "${TMPDIR:-/tmp}/latin1-home.XXXXXX")
home="$around/$(printf 'M\374ller')"
mkdir "$home"
status=0
HOME="$home" "$@" || status=$?
rm -rf "$around"
exit "$status"
