#!/bin/bash
# A click on the close hot spot, even in the columns it shares with the minimize one, ends the
# program at once with status 0.
. "$(dirname "$0")/lib.sh"

start_display 1024x768
start_program
click_at 221 8
wait_exit
expect_eq "exit status after the close hot spot" "$exit_status" 0
echo PASS
