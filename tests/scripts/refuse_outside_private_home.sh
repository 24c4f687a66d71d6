#!/usr/bin/env bash
# Each test program, started as a newcomer might, outside a private home: it refuses in one line
# that says how to run the tests, and runs none. Listing the tests stays allowed.
#
#   refuse_outside_private_home.sh <homes folder> <test program>...
set -uo pipefail

homes=$1
shift
failures=0

# Any filter would do: none of these may get as far as choosing tests.
noTest=--gtest_filter=-*

# refused <what> <command>...
refused()
{
    local what=$1 output status=0
    shift
    output=$("$@" 2>&1) || status=$?
    if [[ $status -ne 0 && $(wc -l <<< "$output") -eq 1 && $output == *"run the tests through ctest"* ]]; then
        echo "ok    $what"
    else
        echo "FAIL  $what: exit status $status, output:"
        sed 's/^/      /' <<< "$output"
        failures=$((failures + 1))
    fi
}

climbed=$homes/../climbed-out
userHome=$(getent passwd "$(id -u)" | cut -d: -f6)
for program in "$@"; do
    name=$(basename "$program")
    refused "$name, HOME and launcher unset" env -u HOME -u VELKARON_PRIVATE_HOME "$program" "$noTest"
    refused "$name, HOME unset where the launcher made a home" env -u HOME "$program" "$noTest"
    refused "$name, HOME that climbs out of the homes folder" env HOME="$climbed" "$program" "$noTest"
    refused "$name, the user's own HOME" env -u VELKARON_PRIVATE_HOME HOME="$userHome" "$program" "$noTest"

    listed=$(env -u HOME -u VELKARON_PRIVATE_HOME "$program" --gtest_list_tests 2>&1) \
        && [[ $(grep -c '^  ' <<< "$listed") -gt 0 ]] \
        || { echo "FAIL  $name lists no tests outside a private home"; failures=$((failures + 1)); }
done
[[ ! -e $climbed ]] || { echo "FAIL  a test program wrote to $climbed"; failures=$((failures + 1)); }

[[ $failures -eq 0 ]]
