#!/bin/bash
# Pasting a non-number into the decimal field shows the error box; while it is up nothing reaches
# the window, and after OK the fields keep their texts and the program goes on.
. "$(dirname "$0")/lib.sh"

start_display 1024x768
start_program
type_keys 5
printf 12a | xclip -selection clipboard -i 2>/dev/null
select_field decimal
press shift+Insert

box=$(poll_for other_window)
[ -n "$box" ] || fail "no error box appeared"
expect_eq "error box caption" "$(xdotool getwindowname "$box")" "$(basename "$program")"
xdotool windowactivate --sync "$box" 2>/dev/null || true
sleep 0.2
press Return
wait_gone "$box"

expect_eq "decimal keeps the rejected text" "$(read_field decimal)" "12a"
expect_eq "hex unchanged" "$(read_field hex)" "5"
expect_eq "binary unchanged" "$(read_field binary)" "101"
select_field hex
type_keys A
expect_eq "the program goes on" "$(read_field decimal)" "10"
echo PASS
