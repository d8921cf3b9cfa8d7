#!/bin/sh
# Builds the program and the harness in Release, starts a private Xvfb with openbox and prints the
# distribution of the tooltip timings over RUNS runs (see bench/hints/HintTimingBench.cpp for the
# scenario): the delay of a first tip (500 ms), the time a tip stays shown (2500 ms) and the delay
# of a tip that follows a showing one (50 ms). Exits 1 when a run sees no tip.
# Usage: bench/run-hint-bench.sh [runs, default 20] [program, default the Release build's]
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
runs=${1:-20}

(cd "$root" && cmake --preset bench >/dev/null &&
    cmake --build --preset bench --target quorvel hint_timing_bench >/dev/null)
program=${2:-$build/app/quorvel}

. "$root/bench/x-scratch.sh"

# Tips show only while one of the program's windows is active: a window manager makes it so.
start_x_session 1024x768x24 -noreset
display=$DISPLAY

"$build/bench/hints/hint_timing_bench" "$display" "$runs" "$program"
