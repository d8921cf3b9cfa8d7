#!/bin/bash
# Key to glass: the time from a key press until the X server has the pixels it draws, in the
# built program's decimal field beside a bare Qt window with three line edits, on a private Xvfb
# with openbox. The two run in turn, a fresh process each run; the result is the median of the
# run-by-run ratios with their quartiles. Its goal is 0.95x the bare line edit.
#
# Usage: bench/run-key-bench.sh [RUNS [KEYS]]   (default 12 runs of 100 keys, Release build in
# build-bench)
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
runs=${1:-12}
keys=${2:-100}
(cd "$root" && cmake --preset bench >/dev/null &&
    cmake --build --preset bench --target quorvel bare_window key_to_glass_bench >/dev/null)

. "$root/bench/x-scratch.sh"
start_x_session 1024x768x24

qt_core=$(ldd "$build/app/quorvel" | awk '/libQt6Core/ {print $3}')
. /etc/os-release
echo "$PRETTY_NAME, Qt $(basename "$(readlink -f "$qt_core")" | sed 's/^libQt6Core\.so\.//')"
# Where a person clicks into the first field of each window.
"$build/bench/keys/key_to_glass_bench" "$DISPLAY" "$runs" "$keys" \
    "bare@100,20=$build/bench/startup/bare_window" \
    "quorvel/bare@100,34=$build/app/quorvel"
