#!/usr/bin/env bash
# scripts/format.sh, run on a copy of the sources with one badly laid-out file, never on the
# sources themselves: an option it does not know (a typo for --check) or one too many is refused
# with the usage and changes nothing; --check changes nothing; without an option it formats.
#
#   format_options.sh <source folder>
set -uo pipefail

source_dir=$1
failures=0

# option | exit status (0 or "fails") | the file is formatted afterwards | the usage is shown
cases=(
    "--chek|fails|no|yes"
    "--check --chek|fails|no|yes"
    "--check|fails|no|no"
    "|0|yes|no"
)

unformatted='int  answer(){return 42;}'
for case in "${cases[@]}"; do
    IFS='|' read -r options expectedStatus formatted usage <<< "$case"
    copy=$(mktemp -d)
    mkdir -p "$copy/scripts" "$copy"/{bench,editor,platform,processor,tests,tools}
    cp "$source_dir/scripts/format.sh" "$copy/scripts/"
    cp "$source_dir/.clang-format" "$copy/"
    echo "$unformatted" > "$copy/processor/Answer.cpp"

    status=0
    output=$(bash "$copy/scripts/format.sh" $options 2>&1) || status=$?
    [[ $status -eq 0 ]] && exited=0 || exited=fails
    [[ $(< "$copy/processor/Answer.cpp") != "$unformatted" ]] && changed=yes || changed=no
    [[ $output == *usage:* ]] && shown=yes || shown=no
    if [[ "$exited|$changed|$shown" != "$expectedStatus|$formatted|$usage" ]]; then
        echo "FAIL  format.sh ${options:-without an option}: exit status $status, formatted: $changed, usage: $shown"
        sed 's/^/      /' <<< "$output"
        failures=$((failures + 1))
    fi
    rm -rf "$copy"
done

[[ $failures -eq 0 ]]
