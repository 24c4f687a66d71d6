#!/usr/bin/env bash
# Builds what the tests need and runs every test.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-test"

"$root/scripts/install-deps.sh" test

export CCACHE_SLOPPINESS=time_macros

# Bad host state, preset and settings files, for a bounded time under the sanitizers.
FUZZ_BUILD_JOBS=$(nproc) bash "$root/tests/fuzz/run_fuzzers.sh" "$root/build-fuzz" 30

# The preset reference under ThreadSanitizer: a host thread gets and sets the state while the
# message thread works on presets and opens the editor.
THREAD_SANITIZER_BUILD_JOBS=$(nproc) bash "$root/tests/threads/run_thread_sanitizer.sh" "$root/build-tsan" 10

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELKARON_BUILD_TESTS=ON
cmake --build "$build"
# Every test process has a home folder of its own, so the tests run side by side.
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
