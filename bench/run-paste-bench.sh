#!/bin/bash
# Big clipboards and long editing, on the built program under a private Xvfb with openbox.
#
# Scenario 1, for clipboards of 1, 10 and 100 MiB of the digit 1 (and an empty one, the probe's
# own cost): a fresh program, the clipboard owned by xclip, a click into the hex field,
# Shift+Insert and then F. "answer" is the time from Shift+Insert until the decimal field shows
# the value of what the hex field then holds (the whole paste and the F, or the F alone when the
# paste is refused), read as a person would: a triple click and the primary selection. RSS is
# VmRSS before the paste, VmHWM (the peak) once answered, and VmRSS a second after the hex field
# has been emptied again.
#
# Scenario 2: 2,000 pastes of 20,000 characters over the hex field's whole text (Shift+Home,
# Shift+Insert), RSS before and after.
#
# Usage: bench/run-paste-bench.sh [PROGRAM]   (default: a Release build in build-bench)
# SIZES="0 1 10 100" (MiB) and PASTES=2000 choose the runs; PASTES=0 leaves scenario 2 out.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -ge 1 ]; then
    program=$1
else
    build="$root/build-bench"
    (cd "$root" && cmake --preset bench >/dev/null && cmake --build --preset bench --target quorvel >/dev/null)
    program="$build/app/quorvel"
fi

. "$root/bench/x-scratch.sh"
app=""
bench_stop() { [ -z "$app" ] || kill "$app" 2>/dev/null || true; }

start_x_session 1024x768x24

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
status_kib() { awk -v key="$1:" '$1 == key {print $2}' "/proc/$app/status"; }

start() {
    QT_QPA_PLATFORM=xcb "$program" >"$scratch/app.log" 2>&1 &
    app=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app" | head -n 1)
    read -r left top < <(xwininfo -id "$window" |
        awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')
    sleep 0.5
}

stop() {
    kill "$app"
    wait "$app" 2>/dev/null || true
    app=""
}

click() { # Y [REPEAT]
    xdotool mousemove $((left + 100)) $((top + $1)) click --repeat "${2:-1}" --delay 60 1
}

decimal_text() {
    click 34 3
    sleep 0.1
    timeout 10 xclip -selection primary -o 2>/dev/null || true
}

# Scenario 1.
printf '%-8s %10s %12s %12s %12s %s\n' size answer_ms rss_before peak rss_after field
for mib in ${SIZES:-0 1 10 100}; do
    head -c $((mib << 20)) /dev/zero | tr '\0' '1' >"$scratch/clip"
    start
    xclip -selection clipboard -i "$scratch/clip"
    click 58
    sleep 0.3
    before=$(status_kib VmRSS)
    if [ "$mib" -eq 1 ]; then expected=286331167; else expected=15; fi
    started=$(now_ms)
    xdotool key shift+Insert F
    answered=""
    for _ in $(seq 600); do
        [ "$(decimal_text)" = "$expected" ] && answered=$(( $(now_ms) - started )) && break
    done
    peak=$(status_kib VmHWM)
    field=$([ "$expected" = 15 ] && echo "refused" || echo "taken")
    click 58 3
    xdotool key BackSpace
    sleep 1
    after=$(status_kib VmRSS)
    printf '%-8s %10s %9s KiB %8s KiB %8s KiB %s\n' "${mib}MiB" "${answered:-none}" "$before" "$peak" "$after" "$field"
    stop
done

# Scenario 2.
pastes=${PASTES:-2000}
[ "$pastes" -gt 0 ] || exit 0
head -c 20000 /dev/zero | tr '\0' 'A' >"$scratch/clip"
start
xclip -selection clipboard -i "$scratch/clip"
click 58
sleep 0.3
before=$(status_kib VmRSS)
started=$(now_ms)
xdotool key --repeat "$pastes" --delay 10 shift+Home shift+Insert
sleep 1
after=$(status_kib VmRSS)
echo "$pastes pastes of 20000 characters: RSS $before KiB before, $after KiB after, $(( $(now_ms) - started )) ms"
stop
