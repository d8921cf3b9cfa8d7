#!/bin/bash
# Where a minimal system or a plain root shell leaves something unset, the program starts without
# a word on its output and converts as everywhere:
#   no_locale          no locale set; Qt would warn of the "C" locale on every start
#   no_runtime_folder  no XDG_RUNTIME_DIR (su, ssh without a login manager, containers, CI); Qt
#                      would say on every start which folder it falls back to
# Usage: quiet_start.sh PROGRAM CASE
. "$(dirname "$0")/lib.sh"
case_name=$2

start_display 1024x768
# A login session's runtime folder, which only the case without it leaves out.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
case $case_name in
no_locale) unset LANG LANGUAGE LC_ALL LC_CTYPE LC_MESSAGES ;;
no_runtime_folder) unset XDG_RUNTIME_DIR ;;
*) fail "unknown case $case_name" ;;
esac
start_program
type_keys 255
expect_eq "hex field" "$(read_field hex)" "FF"
click_at 221 8
wait_exit
expect_eq "exit status" "$exit_status" 0
expect_eq "what the program printed" "$(cat "$work/app.log")" ""
echo PASS
