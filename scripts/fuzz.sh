#!/bin/sh
# Sets up what the fuzz build needs, builds the libFuzzer targets with clang and runs each on its
# seed corpus for the given number of seconds (default 60), all at once; prints each target's
# speed and coverage at the end.
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/setup.sh fuzz
build="build-fuzz"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

targets="parse_decimal hex_text_to_value binary_text_to_value round_trips"
pids=""
for target in $targets; do
    # Findings land beside the log; the seed corpus in the tree is only read.
    mkdir -p "$build/fuzz-runs/$target/corpus"
    (
        cd "$build/fuzz-runs/$target"
        "../../tests/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
            -max_len=4096 corpus "../../../tests/fuzz/corpus/$target" >log.txt 2>&1
    ) &
    pids="$pids $!"
done
# A bare wait returns 0 whatever the fuzzers did: wait for each one, in the order they started.
# shellcheck disable=SC2086
set -- $pids
status=0
for target in $targets; do
    fuzzer_status=0
    wait "$1" || fuzzer_status=$?
    shift
    log="$build/fuzz-runs/$target/log.txt"
    # The last status line carries cov and ft; the final stats the speed.
    last=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    echo "$target: ${speed:-?} exec/s; ${last:-no status line}"
    if grep -q -E 'ERROR: libFuzzer|disagreement:|SUMMARY: .*Sanitizer' "$log"; then
        echo "$target: FINDING, see $log and crash-* beside it" >&2
        status=1
    elif [ "$fuzzer_status" -ne 0 ]; then
        echo "$target: the fuzzer ended with status $fuzzer_status, see $log" >&2
        status=1
    fi
done
exit "$status"
