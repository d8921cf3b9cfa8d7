#!/bin/bash
# Where the user has set no locale, as on a minimal system, the program starts without a word on
# its output and converts as everywhere; Qt would warn of the "C" locale on every start.
. "$(dirname "$0")/lib.sh"

start_display 1024x768
unset LANG LANGUAGE LC_ALL LC_CTYPE LC_MESSAGES
# A login session's runtime folder, which Qt otherwise warns about.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
start_program
type_keys 255
expect_eq "hex field" "$(read_field hex)" "FF"
click_at 221 8
wait_exit
expect_eq "exit status" "$exit_status" 0
expect_eq "what the program printed" "$(cat "$work/app.log")" ""
echo PASS
