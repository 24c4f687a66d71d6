#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and UBSan) and runs each for a
# bounded time, seeded with valid files. Fails on any crash, sanitizer report, time-out or
# broken invariant; the input that failed is left in <build dir>/fuzz-artifacts.
#
#   tests/fuzz/run_fuzzers.sh <build dir> [seconds per fuzzer, default 35]
set -euo pipefail

build_dir=${1:?usage: run_fuzzers.sh <build dir> [seconds per fuzzer]}
seconds=${2:-35}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
fuzz_dir="$source_dir/tests/fuzz"

cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DVELKARON_BUILD_FUZZERS=ON -DVELKARON_BUILD_TESTS=OFF > /dev/null
cmake --build "$build_dir" --target fuzzers -j "${FUZZ_BUILD_JOBS:-4}"
build_dir=$(cd "$build_dir" && pwd)

# The fuzzers write preset and settings files: they get a home of their own.
source "$source_dir/tests/support/private_home.sh" velkaron-fuzz

export ASAN_OPTIONS=abort_on_error=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

artifacts="$build_dir/fuzz-artifacts"
mkdir -p "$artifacts"
failed=0

# run <fuzzer> <dictionary> <seed folder>...
run()
{
    local fuzzer=$1 dictionary=$2
    shift 2
    local corpus="$build_dir/fuzz-corpus/$fuzzer" log="$scratch/$fuzzer.log"
    mkdir -p "$corpus"
    if "$build_dir/tests/fuzz/$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -dict="$fuzz_dir/$dictionary" -artifact_prefix="$artifacts/$fuzzer-" "$corpus" "$@" > "$log" 2>&1; then
        echo "$fuzzer: $(sed -n 's/^stat::number_of_executed_units: *//p' "$log") runs, clean"
    else
        echo "$fuzzer: FAILED"
        grep -E -A30 "ERROR|runtime error|invariant|deadly signal|timeout" "$log" | head -60
        failed=1
    fi
}

run StateFuzzer xml.dict "$fuzz_dir/seeds/state"
run PresetFuzzer xml.dict "$fuzz_dir/seeds/preset" "$source_dir/presets/Factory"
run SettingsFuzzer json.dict "$fuzz_dir/seeds/settings"

exit $failed
