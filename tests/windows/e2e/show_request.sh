#!/bin/bash
# Started minimized (start /min gives STARTUPINFO's SW_SHOWMINNOACTIVE), quorvel.exe shows as its
# taskbar entry alone; the first restore shows it at the bottom-right, active, with the focus in
# the decimal field, and its close still ends it with status 0.
. "$(dirname "$0")/lib.sh"

start_display 1024x768
# start.exe runs the program as a process of its own, waits for it and gives back its status.
"$wine_run" start /wait /min /unix "$exe" >"$work/app.log" 2>&1 &
start_pid=$!
named_window() {
    window=$(xdotool search --name '^quorvel$' 2>/dev/null | head -n 1)
    [ -n "$window" ]
}
iconic() {
    xprop -id "$window" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'
}
wait_for named_window || fail "no window of the program within $wait_limit s"
wait_for iconic || fail "the window is not minimized after a minimized start: $(xprop -id "$window" WM_STATE)"
minimized || fail "map state after a minimized start: $(map_state), expected IsUnMapped"
app_pid=$(xprop -id "$window" _NET_WM_PID | awk '{print $NF}')

restore_from_taskbar
# Wine gives the window manager no position for a window mapped minimized, so the manager shows it
# first at a place of its own choosing; the program's place hold brings it back at once.
wait_for origin_is 794 646 ||
    fail "the window did not come back to its place after the first restore: at $(window_origin)"
type_keys 7
expect_eq "the decimal field had the focus" "$(read_field hex)" "7"

click_at 221 8
app_pid=$start_pid
wait_exit
expect_eq "exit status after the close hot spot" "$exit_status" 0
echo PASS
