#!/bin/bash
# The window shows at the bottom-right of screens of several sizes, skinned, with the program's
# icon for the taskbar, and a SIGTERM ends the program with status 0.
. "$(dirname "$0")/lib.sh"
size=$2 expected_x=$3 expected_y=$4

start_display "$size"
start_program
expect_eq "window origin" "$(window_origin)" "$expected_x $expected_y"
expect_eq "window size" "$(window_size)" "230x96"

# A few pixels the skin fixes: the separator, the panel frame, the minimize arrow, the margin.
expect_eq "separator row 17" "$(pixel_at 100 17)" "000000"
expect_eq "frame row 19" "$(pixel_at 100 19)" "A99EFB"
expect_eq "frame column 228" "$(pixel_at 228 60)" "A99EFB"
expect_eq "minimize arrow" "$(pixel_at 216 7)" "FF0000"
expect_eq "bare column 229" "$(pixel_at 229 60)" "000000"
expect_eq "field background" "$(pixel_at 150 34)" "335599"

# The icon follows the map by a moment.
window_icon() {
    xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -o 'Icon (32 x 32)' || true
}
expect_eq "taskbar icon" "$(poll_for window_icon)" "Icon (32 x 32)"

kill -TERM "$app_pid"
wait_exit
expect_eq "exit status after SIGTERM" "$exit_status" 0
echo PASS
