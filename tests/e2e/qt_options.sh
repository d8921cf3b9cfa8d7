#!/bin/bash
# The program reads no arguments, and neither does Qt: its own options (-platform, -qwindowgeometry,
# -qwindowtitle, -style, -reverse) change nothing. Were -platform offscreen taken, no window would
# show on the X display.
. "$(dirname "$0")/lib.sh"

name=$(basename "$program")
wrap_program -platform offscreen -qwindowgeometry 230x96+10+10 -qwindowtitle Foo -style fusion \
    -reverse '"$@"'
start_display 1024x768
start_program
expect_eq "origin" "$(window_origin)" "794 646"
expect_eq "title" "$(xdotool getwindowname "$window")" "$name"
type_keys 31
expect_eq "the fields still convert" "$(read_field hex)" "1F"
click_at 221 8
wait_exit
expect_eq "exit status" "$exit_status" 0
echo PASS
