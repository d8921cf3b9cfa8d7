#!/bin/bash
# Another client destroying the window (xdotool windowclose is XDestroyWindow) ends the program with
# status 0, and nothing is printed about the window that is gone.
. "$(dirname "$0")/lib.sh"

start_display 1024x768
start_program
lines=$(wc -l <"$work/app.log")
xdotool windowclose "$window"
wait_exit
expect_eq "exit status after the window was destroyed" "$exit_status" 0
expect_eq "output after the window was destroyed" "$(log_since "$lines")" ""
echo PASS
