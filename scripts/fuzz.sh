#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs them side by side (one a core) from the seed corpus in tests/fuzz/corpus.
#     scripts/fuzz.sh 3600      explores: each target for the seconds given (30 unless told),
#                               from a new random seed, keeping what it finds in build-fuzz/corpus
#     scripts/fuzz.sh --fixed   what the test command runs: each target for a fixed number of
#                               runs from seed 1, so that the runs of one commit take the same
#                               path (nearly: the translation's and at times the parser's
#                               stray a little)
# The seeds in the repository stay as they are; a failing input is saved in
# build-fuzz/artifacts. Inputs grow up to 1 MB, as long as a pasted class may be, and one input
# that takes longer than input_seconds fails the run as a crash does: a reader that goes back
# over its text shows only on long inputs, and there as slowness rather than a crash.
set -euo pipefail
cd "$(dirname "$0")/.."
fixed=false
seconds=30
case "${1:-}" in
--fixed) fixed=true ;;
"") ;;
*) seconds=$1 ;;
esac
# The fixed runs of each target, about 20 seconds of one core of the machine they were set on.
declare -A fixed_runs=(
    [encapsulate]=20000 [fields]=25000 [lexer]=150000 [lines]=1000000
    [parser]=15000 [reader]=7000 [table]=150000 [translation]=400000
)
max_len=1048576
input_seconds=5

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)"

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p build-fuzz/artifacts
targets=()
for source in tests/fuzz/fuzz_*.cpp; do
    name=${source##*/fuzz_}
    targets+=("${name%.cpp}")
done
# One target's run; its outcome is its exit status, its summary or its failure on standard output.
run_target() {
    local target=$1
    local fuzzer=build-fuzz/tests/fuzz/fuzz_$target
    if [ ! -x "$fuzzer" ]; then
        echo "fuzz_$target was not built"
        return 1
    fi
    local corpus=build-fuzz/corpus/$target
    local budget=(-max_total_time="$seconds")
    if $fixed; then
        # A fresh folder for what the run finds, so that no earlier run changes this one's path.
        corpus=build-fuzz/corpus-fixed/$target
        rm -rf "$corpus"
        # The comparisons' operands would bring heap addresses into the mutations, and the
        # output folder read again each second the timing: the fixed runs go without both.
        budget=(-seed=1 -runs="${fixed_runs[$target]:-20000}" -use_cmp=0 -reload=0)
    fi
    mkdir -p "$corpus"
    local dict=()
    [ -f "tests/fuzz/$target.dict" ] && dict=(-dict="tests/fuzz/$target.dict")
    local log=build-fuzz/fuzz_$target.log
    # libFuzzer exits non-zero on a timeout (70) as on a crash; both leave the input behind.
    if ! "$fuzzer" "${budget[@]}" -max_len="$max_len" -timeout="$input_seconds" \
        -artifact_prefix=build-fuzz/artifacts/ "${dict[@]}" "$corpus" "tests/fuzz/corpus/$target" \
        >"$log" 2>&1; then
        tail -n 60 "$log"
        if grep -q 'ERROR: libFuzzer: timeout' "$log"; then
            echo "fuzz_$target failed: an input took longer than ${input_seconds} s;" \
                "it is in build-fuzz/artifacts (timeout-*)"
        else
            echo "fuzz_$target failed; the input is in build-fuzz/artifacts"
        fi
        return 1
    fi
    echo "fuzz_$target: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log"), clean; $(grep -o 'cov: [0-9]*' "$log" | tail -n 1)"
}

# The targets run side by side, one a core; their reports are
# printed in the targets' order once all have ended.
jobs=$(nproc)
for target in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n || true
    done
    (
        status=0
        run_target "$target" >"build-fuzz/fuzz_$target.report" 2>&1 || status=$?
        echo "$status" >"build-fuzz/fuzz_$target.status"
    ) &
done
wait
failed=0
for target in "${targets[@]}"; do
    cat "build-fuzz/fuzz_$target.report"
    [ "$(cat "build-fuzz/fuzz_$target.status")" = 0 ] || failed=1
done
exit $failed
