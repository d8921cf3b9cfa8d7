#!/bin/sh
# Builds core_bench in Release, runs it and prints, for each core function, the median time per
# call beside its standard-library counterpart and the ratio core/std. Exits 1 when a core
# function is more than 1.25 times slower than its counterpart.
# Usage: bench/run-core-bench.sh [extra Google Benchmark flags]
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
json="$build/core_bench.json"

(cd "$root" && cmake --preset bench >/dev/null && cmake --build --preset bench --target core_bench >/dev/null)

# One CPU keeps the scheduler from moving the run between cores mid-measurement; interleaving the
# repetitions spreads any background load evenly over core and std.
pin=""
if command -v taskset >/dev/null 2>&1; then
    pin="taskset -c ${CORE_BENCH_CPU:-$(($(nproc) - 1))}"
fi
$pin "$build/bench/core_bench" \
    --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true \
    --benchmark_enable_random_interleaving=true \
    --benchmark_out="$json" \
    --benchmark_out_format=json \
    "$@"

# The JSON writer puts one key per line; a run is named "<function>/core" or "<function>/std".
awk -v goal=1.25 '
function value(line) {
    sub(/^[^:]*: */, "", line)
    sub(/,$/, "", line)
    gsub(/"/, "", line)
    return line
}
/"family_index":/ { family = value($0) + 0 }
/"run_name":/ { run = value($0) }
/"aggregate_name":/ { median = value($0) == "median" }
/"items_per_second":/ && median {
    split(run, part, "/")
    function_at[family] = part[1]
    if (family > last) {
        last = family
    }
    rate[run] = value($0) + 0
}
END {
    printf "\n%-18s %12s %12s %10s\n", "function", "core ns", "std ns", "core/std"
    missed = 0
    for (i = 0; i <= last; ++i) {
        if (!(i in function_at) || function_at[i] in shown) {
            continue
        }
        f = function_at[i]
        shown[f] = 1
        core = rate[f "/core"]
        std = rate[f "/std"]
        if (core <= 0 || std <= 0) {
            printf "%-18s missing a median\n", f
            missed = 1
            continue
        }
        ratio = std / core
        verdict = ratio <= goal ? "ok" : "MISSES " goal "x"
        if (ratio > goal) {
            missed = 1
        }
        printf "%-18s %12.2f %12.2f %10.2f  %s\n", f, 1e9 / core, 1e9 / std, ratio, verdict
    }
    exit missed
}' "$json"
