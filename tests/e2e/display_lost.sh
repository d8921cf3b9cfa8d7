#!/bin/bash
# Losing the display while running is how an X session ends: the X server stopping, or the
# program's connection killed (xkill). The program ends with status 0 and prints nothing, also
# when logging rules silence the warning that Qt gives before it exits.
. "$(dirname "$0")/lib.sh"
how=$2

[ "$how" = server-warnings-off ] && export QT_LOGGING_RULES="*.warning=false"
start_display 1024x768
start_program
lines=$(wc -l <"$work/app.log")
case $how in
server | server-warnings-off)
    kill "$xvfb_pid"
    wait "$xvfb_pid" || true
    xvfb_pid=""
    ;;
xkill) xkill -id "$window" >/dev/null ;;
esac
wait_exit
expect_eq "exit status after the display was lost ($how)" "$exit_status" 0
expect_eq "output after the display was lost ($how)" "$(log_since "$lines")" ""
echo PASS
