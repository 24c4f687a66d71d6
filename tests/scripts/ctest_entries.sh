#!/usr/bin/env bash
# Every CTest entry starts in a private home made by the launcher, so nothing a test writes lies
# outside the homes folder; and no entry runs a suite that runs only in entries of its own, so a
# skip in the summary is a real one.
#
#   ctest_entries.sh <build folder> <private_home.sh> <suite run only in its own entries>...
set -uo pipefail

build=$1
launcher=$2
shift 2
failures=0

entries=$(ctest --test-dir "$build" --show-only=json-v1) || exit 1
while IFS=$'\t' read -r name program script; do
    if [[ ${program##*/} != bash || $script != "$launcher" ]]; then
        echo "FAIL  $name does not start through the launcher: $program $script"
        failures=$((failures + 1))
    fi
done < <(jq -r '.tests[] | [.name, .command[0], .command[1]] | @tsv' <<< "$entries")

for suite in "$@"; do
    listed=$(jq -r --arg suite "$suite." '.tests[].name | select(startswith($suite))' <<< "$entries")
    if [[ -n $listed ]]; then
        echo "FAIL  entries of $suite, which runs only in entries of its own:"
        sed 's/^/      /' <<< "$listed"
        failures=$((failures + 1))
    fi
done

[[ $failures -eq 0 ]] && echo "$(jq '.tests | length' <<< "$entries") entries, each in a private home"
