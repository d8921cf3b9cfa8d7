#!/bin/bash
# Drops: text dragged from another program onto any field is refused. No drop cursor, nothing
# inserted, and the source is told the drop was ignored, so it keeps text it would have moved.
. "$(dirname "$0")/lib.sh"
source_tool=$2
source_pid=""
trap '[ -z "$source_pid" ] || kill "$source_pid" 2>/dev/null; cleanup' EXIT

start_display 1024x768
start_program
type_keys 12

# Starts the drag source at the screen's top-left, presses on it and drags its text to the middle
# of a field in steps, as a hand would, and lets go there; prints what the source was told.
drag_onto() { # FIELD
    "$source_tool" 1234567 >"$work/drag.out" 2>"$work/drag.log" &
    source_pid=$!
    source_window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$source_pid" | head -n 1)
    [ -n "$source_window" ] || { cat "$work/drag.log" >&2; fail "the drag source showed no window"; }
    xdotool windowmove --sync "$source_window" 40 40
    sleep 0.3
    xdotool mousemove --sync 80 70 mousedown 1
    origin=$(window_origin)
    to_x=$(( ${origin% *} + 100 ))
    to_y=$(( ${origin#* } + $(field_y "$1") ))
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove --sync $(( 80 + (to_x - 80) * step / 8 )) $(( 70 + (to_y - 70) * step / 8 ))
        sleep 0.1
    done
    xdotool mousemove --sync "$(( to_x + 2 ))" "$to_y"
    sleep 0.5
    xdotool mouseup 1
    for _ in $(seq 300); do
        kill -0 "$source_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$source_pid" 2>/dev/null; then
        cat "$work/drag.log" >&2
        fail "the drag source did not end after the drop on the $1 field"
    fi
    wait "$source_pid" || true
    source_pid=""
    cat "$work/drag.out"
}

for field in decimal hex binary; do
    expect_eq "the source's answer from the $field field" "$(drag_onto "$field")" ignore
    expect_eq "decimal after a drop on the $field field" "$(read_field decimal)" 12
    expect_eq "hex after a drop on the $field field" "$(read_field hex)" C
    expect_eq "binary after a drop on the $field field" "$(read_field binary)" 1100
done
echo PASS
