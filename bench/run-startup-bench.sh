#!/bin/sh
# Builds the program, a bare Qt window with three line edits (the floor) and the harnesses in
# Release, starts a private Xvfb and prints the median start-up time (from start to the map of the
# window) and memory once shown (VmRSS, RssAnon) of both, interleaved, with the ratios to the
# floor; then, with openbox on the same server, the program's wake-ups per 10 s after start, idle
# and minimized. Exits 1 when a goal is missed (start-up 1.1x, private memory 1.2x the floor).
# Usage: bench/run-startup-bench.sh [runs per program, default 20] [--no-idle]
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
runs=20
idle=yes
for arg in "$@"; do
    case "$arg" in
    --no-idle) idle=no ;;
    *) runs=$arg ;;
    esac
done

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BUILD_TESTS=OFF >/dev/null
ninja -C "$build" quorvel bare_window startup_bench idle_wakeups >/dev/null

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

# Xvfb picks a free display itself and writes its number once it listens.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
tries=0
until [ -s "$scratch/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$xvfb" 2>/dev/null; then
        echo "run-startup-bench: Xvfb did not start:" >&2
        cat "$scratch/xvfb.log" >&2
        exit 1
    fi
    sleep 0.1
done
display=":$(cat "$scratch/display")"

# No window manager: the program's own window is the one the server maps.
status=0
"$build/bench/startup/startup_bench" "$display" "$runs" \
    "bare=$build/bench/startup/bare_window" "quorvel=$build/app/quorvel" || status=$?

if [ "$idle" = yes ]; then
    # Minimizing needs a window manager.
    DISPLAY=$display openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
    "$build/bench/startup/idle_wakeups" "$display" "$build/app/quorvel" || status=1
fi
exit "$status"
