#!/bin/bash
# Launchers match a running window to its desktop entry by WM_CLASS: the class that the program
# gives its window must be the entry's StartupWMClass.
. "$(dirname "$0")/../e2e/lib.sh"
entry=$2

start_display 1024x768
start_program
# WM_CLASS(STRING) = "instance", "class"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
expect_eq "WM_CLASS class of the window" "$class" "$(sed -n 's/^StartupWMClass=//p' "$entry")"
echo PASS
