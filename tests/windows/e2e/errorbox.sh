#!/bin/bash
# A non-number pasted into the decimal field shows the system's error box with the message and
# the application title as its caption; after OK the fields keep their texts and the program goes
# on. Wine's message box trace gives the text the box shows.
export WINEDEBUG=+msgbox
. "$(dirname "$0")/lib.sh"

start_display 1024x768
start_program
type_keys 5
# The field is read through the clipboard: the bad text goes there after the field is selected.
select_field decimal
printf '12a' | xclip -selection clipboard -i 2>/dev/null
press shift+Insert
box=$(poll_for first_other_window)
[ -n "$box" ] || fail "no error box after pasting 12a"
expect_eq "error box caption" "$(xdotool getwindowname "$box")" "quorvel"
grep -q "MSGBOX_OnInit L\"'12a' is not a valid integer value.\"" "$work/app.log" ||
    fail "the error box's text is not the conversion error's message"
press Return
wait_gone "$box" "the error box after OK"
expect_eq "decimal keeps the rejected text" "$(read_field decimal)" "12a"
expect_eq "hex unchanged" "$(read_field hex)" "5"
select_field hex
type_keys A
expect_eq "the program goes on" "$(read_field decimal)" "10"
echo PASS
