#!/bin/bash
# A clipboard owner that has its text in one form only is pasted from whichever text form that
# is, as a plain Qt line edit pastes from it: the program asks what the owner offers. An owner
# that does not say what it offers is still asked for each text form in turn.
. "$(dirname "$0")/lib.sh"
form_owner=$2

start_display 1024x768
start_program

# Each row: the form, the hex text the owner has, the decimal value, and "silent" for an owner
# that does not answer TARGETS. The COMPOUND_TEXT rows designate ASCII and Latin-1 by escape
# sequences before the digits, as Xlib writes them.
while read -r form hex decimal silent; do
    [ -n "${owner_pid:-}" ] && kill "$owner_pid"
    text=$(printf '%b' "$hex")
    start_owner "the $form owner" "$form_owner" "$form" "$text" $silent
    select_field hex
    press shift+Insert
    expect_field "decimal after a paste from an owner of $form only${silent:+ that does not say so}" \
        decimal "$decimal"
done <<'ROWS'
text/plain;charset=utf-8 1F 31
COMPOUND_TEXT 2E 46
COMPOUND_TEXT \x1b(B\x1b-A3D 61
text/plain 4C 76
UTF8_STRING 5B 91
STRING 6A 106
TEXT 79 121
UTF8_STRING 88 136 silent
ROWS
kill "$owner_pid"
echo PASS
