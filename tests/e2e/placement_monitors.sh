#!/bin/bash
# On a screen of several monitors the window shows at the bottom-right of the primary one, which
# need not start at the screen's top-left corner.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/monitors.sh"
expected_x=$2 expected_y=$3 screen_size=$4
shift 4

start_display "$screen_size"
set_monitors "$@"
start_program
origin=$(window_origin)
[ "$origin" = "$expected_x $expected_y" ] ||
    fail "window origin: got '$origin', expected '$expected_x $expected_y'; the monitors:
$(monitors_now)"
expect_eq "window size" "$(window_size)" "230x96"
# Drawn where it stands: the minimize arrow of the skin.
expect_eq "minimize arrow" "$(pixel_at 216 7)" "FF0000"
echo PASS
