#!/usr/bin/env bash
# Builds the host-threads scenario with ThreadSanitizer and runs it: a host thread gets and sets
# the state while the message thread loads, saves and picks presets and opens the editor. Fails
# on any data race report.
#
#   tests/threads/run_thread_sanitizer.sh <build dir> [rounds, default 10]
set -euo pipefail

build_dir=${1:?usage: run_thread_sanitizer.sh <build dir> [rounds]}
rounds=${2:-10}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -DNDEBUG" \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DVELKARON_BUILD_THREAD_SANITIZER=ON -DVELKARON_BUILD_TESTS=OFF > /dev/null
cmake --build "$build_dir" --target PresetReferenceThreads -j "${THREAD_SANITIZER_BUILD_JOBS:-4}"
build_dir=$(cd "$build_dir" && pwd)

# The scenario writes preset and settings files: it gets a home of its own.
source "$source_dir/tests/support/private_home.sh" velkaron-threads

export TSAN_OPTIONS="halt_on_error=1 exitcode=66 second_deadlock_stack=1"
log="$scratch/threads.log"
if "$build_dir/tests/threads/PresetReferenceThreads" "$rounds" > "$log" 2>&1; then
    echo "PresetReferenceThreads: $(tail -1 "$log"), no data race"
else
    echo "PresetReferenceThreads: FAILED"
    head -120 "$log"
    exit 1
fi
