#!/bin/bash
# A log-off or Ctrl+C while the program is still starting ends it with status 0, as it does once
# the window shows: the signal is sent the moment main has begun (SIGPIPE is then ignored, the
# first thing the program settles), long before Qt has connected to the display.
# Usage: start_signals.sh PROGRAM TERM|HUP|INT
. "$(dirname "$0")/lib.sh"

signal=$2

# Whether the process ignores SIGPIPE (signal 13, bit 12 of the mask).
pipe_ignored() { # PID
    mask=$(awk '/^SigIgn:/ {print $2}' "/proc/$1/status" 2>/dev/null)
    [ -n "$mask" ] && (( (16#$mask >> 12) & 1 ))
}

start_display 1024x768
# A shell's background command starts with SIGINT ignored; a session's programs do not.
env --default-signal=INT "$program" >"$work/app.log" 2>&1 &
app_pid=$!
# Polled without pause: Qt connects a few tens of milliseconds later.
deadline=$(( SECONDS + wait_limit ))
until pipe_ignored "$app_pid"; do
    running "$app_pid" || fail "the program ended before main began"
    [ "$SECONDS" -lt "$deadline" ] || fail "main did not begin within $wait_limit s"
done
kill -s "$signal" "$app_pid"
wait_exit
expect_eq "exit status after SIG$signal at the start" "$exit_status" 0
echo PASS
