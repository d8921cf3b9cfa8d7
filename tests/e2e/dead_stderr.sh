#!/bin/bash
# With stderr a pipe that nobody reads any more, Qt's messages fail to be written and the program
# goes on (SIGPIPE ended it with status 141). Qt's input logging makes it write on every event.
. "$(dirname "$0")/lib.sh"

start_display 1024x768
mkfifo "$work/stderr"
exec 5<>"$work/stderr"
export QT_LOGGING_RULES="qt.qpa.*=true"
wrap_program '2>"'"$work/stderr"'" 5<&-'
start_program
exec 5<&-

type_keys 31
xdotool mousemove 10 10 mousemove 500 500
sleep 0.3
if ! kill -0 "$app_pid" 2>/dev/null; then
    wait_exit
    fail "the program ended with status $exit_status"
fi
expect_eq "the program goes on" "$(read_field hex)" "1F"
click_at 221 8
wait_exit
expect_eq "exit status" "$exit_status" 0
echo PASS
