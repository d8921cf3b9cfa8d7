#!/bin/bash
# An X screen of 8-bit colour, which Qt cannot paint in (it crashed in the fields' painting): one
# line that says so and status 1.
. "$(dirname "$0")/lib.sh"

start_bare_display 1024x768 8
status=0
timeout 30 "$program" >"$work/stdout" 2>"$work/stderr" || status=$?
expect_eq "exit status" "$status" 1
expect_eq "lines on stderr" "$(wc -l <"$work/stderr")" 1
grep -q "8-bit" "$work/stderr" || fail "the line does not name the screen's depth: $(cat "$work/stderr")"
echo PASS
