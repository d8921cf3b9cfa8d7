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

# A run is named "<function>/core" or "<function>/std"; the medians are compared per function, in
# the order the benchmarks are declared.
/usr/bin/python3 - "$json" <<'EOF'
import json
import sys

goal = 1.25
with open(sys.argv[1]) as report:
    runs = json.load(report)["benchmarks"]

rates = {}
functions = []
for run in sorted(runs, key=lambda run: run["family_index"]):
    if run.get("aggregate_name") != "median":
        continue
    function, side = run["run_name"].rsplit("/", 1)
    if function not in functions:
        functions.append(function)
    rates[function, side] = run.get("items_per_second", 0)

print(f"\n{'function':<18} {'core ns':>12} {'std ns':>12} {'core/std':>10}")
missed = False
for function in functions:
    core = rates.get((function, "core"), 0)
    std = rates.get((function, "std"), 0)
    if core <= 0 or std <= 0:
        print(f"{function:<18} missing a median")
        missed = True
        continue
    ratio = std / core
    verdict = "ok" if ratio <= goal else f"MISSES {goal}x"
    missed = missed or ratio > goal
    print(f"{function:<18} {1e9 / core:12.2f} {1e9 / std:12.2f} {ratio:10.2f}  {verdict}")
sys.exit(1 if missed else 0)
EOF
