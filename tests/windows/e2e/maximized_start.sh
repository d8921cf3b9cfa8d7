#!/bin/bash
# Started maximized (start /max gives STARTUPINFO's SW_SHOWMAXIMIZED), quorvel.exe shows maximized
# and active: the whole screen in the form's black with the skin at its top-left, typing converts.
# Minimized by Ctrl and restored, it comes back maximized with the focus where it was; the close
# hot spot ends it with status 0.
. "$(dirname "$0")/lib.sh"

start_display 1024x768
# start.exe runs the program as a process of its own, waits for it and gives back its status.
"$wine_run" start /wait /max /unix "$exe" >"$work/app.log" 2>&1 &
start_pid=$!
named_window() {
    window=$(xdotool search --onlyvisible --name '^quorvel$' 2>/dev/null | head -n 1)
    [ -n "$window" ]
}
# Wine tells the window manager that a maximized window without a caption is full screen.
sized_states() {
    xprop -id "$window" _NET_WM_STATE | grep -o -e 'MAXIMIZED_[A-Z]*' -e FULLSCREEN | sort |
        tr '\n' ' '
}
shown_maximized() {
    [ "$(window_origin) $(window_size)" = "0 0 1024x768" ] &&
        case $(sized_states) in
        "FULLSCREEN " | "MAXIMIZED_HORZ MAXIMIZED_VERT ") true ;;
        *) false ;;
        esac
}
describe() {
    echo "at $(window_origin), $(window_size), _NET_WM_STATE: $(sized_states)"
}
wait_for named_window || fail "no window of the program within $wait_limit s"
app_pid=$(xprop -id "$window" _NET_WM_PID | awk '{print $NF}')
wait_for shown_maximized || fail "not maximized after a maximized start: $(describe)"
wait_until_active
expect_eq "the form's colour beyond the skin" "$(pixel_at 700 500)" "000000"

type_keys 255
expect_eq "hex after 255" "$(read_field hex)" "FF"
expect_eq "binary after 255" "$(read_field binary)" "11111111"

select_field decimal
press End
press Control_L
wait_for minimized || fail "map state after Ctrl: $(map_state), expected IsUnMapped"
xdotool windowactivate "$window"
wait_until_active
wait_for shown_maximized || fail "not maximized after the restore: $(describe)"
type_keys 1
expect_eq "typing goes to the field that had the focus" "$(read_field hex)" "9F7"

click_at 221 8
app_pid=$start_pid
wait_exit
expect_eq "exit status after the close hot spot" "$exit_status" 0
echo PASS
