#!/bin/bash
# Ctrl pressed while no window manager runs cannot minimize; once a window manager manages the
# window again, Ctrl and the minimize hot spot minimize as before.
. "$(dirname "$0")/lib.sh"

start_display 1024x768
start_program
root=$(xwininfo -root | awk '/Window id:/ {print $4}')
parent() {
    xwininfo -tree -id "$window" | awk '/Parent window id:/ {print $4}'
}

kill "$wm_pid"
wait "$wm_pid" || true
wm_pid=""
xdotool windowfocus "$window"
sleep 0.3
press Control_L
# The minimize was asked for (Qt marks the window iconic in its hints), and nobody carried it out.
for _ in $(seq 100); do
    xprop -id "$window" WM_HINTS | grep -q "Iconic" && break
    sleep 0.1
done
xprop -id "$window" WM_HINTS | grep -q "Iconic" || fail "Ctrl asked for no minimize: $(xprop -id "$window" WM_HINTS)"
expect_eq "map state after Ctrl without a window manager" "$(map_state)" "IsViewable"

openbox >"$work/openbox-again.log" 2>&1 &
wm_pid=$!
for _ in $(seq 300); do
    [ "$(parent)" != "$root" ] && break
    sleep 0.1
done
[ "$(parent)" != "$root" ] || fail "openbox did not manage the window again: $(cat "$work/openbox-again.log")"
# The program hears that openbox shows the window as normal, and says so in its hints in the same
# step; a Ctrl pressed before that would still find the window minimized in Qt's books.
shown_normal() {
    ! xprop -id "$window" WM_HINTS | grep -q "Iconic"
}
wait_for shown_normal || fail "the program never took the window as normal again: $(xprop -id "$window" WM_HINTS)"

xdotool windowactivate "$window"
wait_until_active
press Control_L
expect_eq "map state after Ctrl under the window manager" "$(map_state)" "IsUnMapped"
xdotool windowactivate "$window"
wait_until_active
click_at 215 8
expect_eq "map state after the minimize hot spot" "$(map_state)" "IsUnMapped"
echo PASS
