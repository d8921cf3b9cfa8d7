#!/bin/bash
# Pasting a non-number into the decimal field shows the error box; while it is up nothing reaches
# the window, and after OK the fields keep their texts and the program goes on.
. "$(dirname "$0")/lib.sh"

start_display 1024x768
start_program
type_keys 5
expect_error_box_for_a_bad_paste
expect_eq "hex unchanged" "$(read_field hex)" "5"
expect_eq "binary unchanged" "$(read_field binary)" "101"
select_field hex
type_keys A
expect_eq "the program goes on" "$(read_field decimal)" "10"
echo PASS
