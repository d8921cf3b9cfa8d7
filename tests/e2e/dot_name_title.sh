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

open_error_box
expect_names_empty "error box" "$box"
echo PASS
