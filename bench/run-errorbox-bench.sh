#!/bin/bash
# The error box's memory over many boxes, on the built program under a private Xvfb with openbox,
# beside a bare QMessageBox loop on the same Qt (with Qt's defaults, and with the desktop's
# settings off as the program has them).
#
# The program's box comes from pasting 12a into the decimal field (End, Shift+Home, Shift+Insert),
# the bare one's from Return; each is closed with Return. "private" is Private_Dirty of
# /proc/PID/smaps_rollup, the memory that is the process's own, after each count of boxes.
#
# Usage: bench/run-errorbox-bench.sh [PROGRAM [BARE]]   (default: a Release build in build-bench)
# COUNTS="20 170 320" chooses when to read the memory.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -ge 1 ]; then
    program=$1
    bare=${2:-$(dirname "$program")/../bench/errorbox/bare_error_box}
else
    build="$root/build-bench"
    (cd "$root" && cmake --preset bench >/dev/null &&
        cmake --build --preset bench --target quorvel bare_error_box >/dev/null)
    program="$build/app/quorvel"
    bare="$build/bench/errorbox/bare_error_box"
fi
counts=${COUNTS:-20 170 320}

. "$root/bench/x-scratch.sh"
app=""
bench_stop() { [ -z "$app" ] || kill "$app" 2>/dev/null || true; }

start_x_session 1024x768x24

private_kib() { awk '/^Private_Dirty:/ {print $2}' "/proc/$app/smaps_rollup"; }

# The first window of the process other than its main one, waited for up to 10 s.
other_window() { # MAIN
    for _ in $(seq 200); do
        found=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | grep -vx "$1" | head -n 1 || true)
        [ -n "$found" ] && echo "$found" && return 0
        sleep 0.05
    done
    echo "no box appeared" >&2
    return 1
}

gone() { # WINDOW
    for _ in $(seq 200); do
        xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || return 0
        sleep 0.05
    done
}

run() { # NAME FIELD-Y OPEN-KEYS COMMAND...  (FIELD-Y: where to click into the field, or "middle")
    name=$1 field_y=$2 keys=$3
    shift 3
    "$@" >"$scratch/app.log" 2>&1 &
    app=$!
    main=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app" | head -n 1)
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    read -r left top width height < <(xwininfo -id "$main" | awk '/Absolute upper-left X/ {x=$NF}
        /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
    [ "$field_y" != middle ] || field_y=$((height / 2))
    xdotool mousemove $((left + width / 2)) $((top + field_y)) click 1
    sleep 0.3
    shown=0 line="" first="" last=""
    for count in $counts; do
        while [ "$shown" -lt "$count" ]; do
            xdotool key $keys
            box=$(other_window "$main")
            xdotool windowactivate --sync "$box" 2>/dev/null || true
            xdotool key Return
            gone "$box"
            shown=$((shown + 1))
        done
        sleep 0.5
        kib=$(private_kib)
        line="$line $(printf '%8s' "$kib")"
        [ -n "$first" ] || first=$kib
        last=$kib
    done
    first_count=${counts%% *}
    slope=$(awk -v a="$first" -v b="$last" -v n=$((shown - first_count)) 'BEGIN {printf "%.2f", (b - a) / n}')
    printf '%-34s%s  %6s KB a box\n' "$name" "$line" "$slope"
    kill "$app"
    wait "$app" 2>/dev/null || true
    app=""
}

printf 12a | xclip -selection clipboard -i
echo "Qt $(dpkg-query -W -f '${Version}' libqt6widgets6 2>/dev/null || echo unknown), $(. /etc/os-release && echo "$PRETTY_NAME")"
printf '%-34s' "private KB after boxes:"
for count in $counts; do printf '%8s' "$count"; done
echo
run "quorvel" 34 "End shift+Home shift+Insert" env QT_QPA_PLATFORM=xcb "$program"
run "bare QMessageBox, Qt's defaults" middle Return env QT_QPA_PLATFORM=xcb "$bare"
run "bare QMessageBox, desktop off" middle Return \
    env QT_QPA_PLATFORM=xcb QUORVEL_BARE_DESKTOP_SETTINGS=off "$bare"
