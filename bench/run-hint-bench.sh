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

scratch=$(mktemp -d)
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR="$scratch/runtime"
xvfb=""
wm=""
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT INT TERM

print_logs() {
    echo "--- Xvfb:" >&2
    cat "$scratch/xvfb.log" >&2
    echo "--- openbox:" >&2
    cat "$scratch/openbox.log" >&2 2>/dev/null || true
}

# Xvfb picks a free display itself and writes its number once it listens.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
tries=0
until [ -s "$scratch/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ] || ! kill -0 "$xvfb" 2>/dev/null; then
        echo "run-hint-bench: Xvfb did not start" >&2
        print_logs
        exit 1
    fi
    sleep 0.1
done
display=":$(cat "$scratch/display")"

# Tips show only while one of the program's windows is active: a window manager makes it so.
DISPLAY=$display openbox >"$scratch/openbox.log" 2>&1 &
wm=$!
tries=0
until DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ] || ! kill -0 "$wm" 2>/dev/null; then
        echo "run-hint-bench: openbox did not start" >&2
        print_logs
        exit 1
    fi
    sleep 0.1
done

"$build/bench/hints/hint_timing_bench" "$display" "$runs" "$program"
