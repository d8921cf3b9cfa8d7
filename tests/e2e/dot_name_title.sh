#!/bin/bash
# An executable whose name starts with a full stop has the empty title, and every name property of
# the window and of the error box says so: Qt would put the executable's name into _NET_WM_NAME.
. "$(dirname "$0")/lib.sh"
name=$2

cp "$program" "$work/$name"
program=$work/$name
start_display 1024x768
start_program

expect_names_empty() { # WHAT WINDOW
    expect_eq "$1 WM_NAME" "$(xprop -id "$2" -notype WM_NAME)" 'WM_NAME = '
    expect_eq "$1 _NET_WM_NAME" "$(xprop -id "$2" -notype _NET_WM_NAME)" '_NET_WM_NAME = '
}
expect_names_empty "main window" "$window"

printf 12a | xclip -selection clipboard -i 2>/dev/null
select_field decimal
press shift+Insert
box=$(poll_for other_window)
[ -n "$box" ] || fail "no error box appeared: $(cat "$work/app.log")"
expect_names_empty "error box" "$box"
echo PASS
