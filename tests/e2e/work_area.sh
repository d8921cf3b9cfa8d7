#!/bin/bash
# The window keeps its place at the bottom-right wherever it lies wholly inside the work area
# that the desktop's panels leave; where a panel reserves part of that place, the window moves
# the least distance that brings it wholly inside, at the start and when a panel comes later.
. "$(dirname "$0")/lib.sh"
panel=$2

panel_reserved() {
    [ "$(head -n 1 "$work/panel.out")" = panel ]
}

start_panel() { # EDGE THICKNESS
    "$panel" "$1" "$2" >"$work/panel.out" 2>"$work/panel.err" &
    panel_pid=$!
    wait_for panel_reserved ||
        fail "the $1 panel of $2 px reserved nothing within $wait_limit s: $(tail -n 1 "$work/panel.err")
$(xprop -root _NET_WORKAREA)"
}

stop_panel() {
    kill "$panel_pid"
    wait "$panel_pid" 2>/dev/null || true
}

# Each row: the panel's edge and thickness, and where the window shows on a 1024 x 768 screen.
# A bottom panel of 26 px or less leaves the place as it is.
start_display 1024x768
while read -r edge thickness expected; do
    start_panel "$edge" "$thickness"
    start_program
    expect_eq "window origin beside a $edge panel of $thickness px" "$(window_origin)" "$expected"
    kill "$app_pid"
    wait_exit
    stop_panel
done <<'ROWS'
bottom 20 794 646
bottom 26 794 646
bottom 44 794 628
right 300 494 646
ROWS

# A panel that comes once the window shows moves it; one that goes leaves it where it is then.
start_program
expect_eq "window origin without a panel" "$(window_origin)" "794 646"
start_panel bottom 44
moved_up() { [ "$(window_origin)" = "794 628" ]; }
wait_for moved_up || fail "the window did not leave the panel that came: at $(window_origin)"
stop_panel
settle
expect_eq "window origin once the panel went" "$(window_origin)" "794 628"
echo PASS
