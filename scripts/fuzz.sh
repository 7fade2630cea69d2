#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for the given number of seconds, 30 unless told, from the seed corpus in
# tests/fuzz/corpus. Inputs the fuzzer finds go to build-fuzz/corpus, so the seeds in the
# repository stay as they are; a failing input is saved in build-fuzz/artifacts. A long run:
#     scripts/fuzz.sh 3600
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)"

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p build-fuzz/artifacts
for target in lines reader fields table; do
    fuzzer=build-fuzz/tests/fuzz/fuzz_$target
    [ -x "$fuzzer" ] || continue
    corpus=build-fuzz/corpus/$target
    mkdir -p "$corpus"
    dict=()
    [ -f "tests/fuzz/$target.dict" ] && dict=(-dict="tests/fuzz/$target.dict")
    log=build-fuzz/fuzz_$target.log
    if ! "$fuzzer" -max_total_time="$seconds" -timeout=10 -artifact_prefix=build-fuzz/artifacts/ \
        "${dict[@]}" "$corpus" "tests/fuzz/corpus/$target" >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "fuzz_$target failed; the input is in build-fuzz/artifacts"
        exit 1
    fi
    echo "fuzz_$target: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log"), clean; $(grep -o 'cov: [0-9]*' "$log" | tail -n 1)"
done
