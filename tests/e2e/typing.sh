#!/bin/bash
# Typing in each field converts into the other two, through the keystroke filters.
. "$(dirname "$0")/lib.sh"

start_display 1024x768
start_program

# The decimal field has the focus from the start.
type_keys 5
expect_eq "hex after 5" "$(read_field hex)" "5"
expect_eq "binary after 5" "$(read_field binary)" "101"

select_field hex
type_keys 1
expect_eq "decimal after hex 1" "$(read_field decimal)" "1"
select_field hex
press End
type_keys F
expect_eq "hex keeps what was typed" "$(read_field hex)" "1F"
expect_eq "decimal after hex 1F" "$(read_field decimal)" "31"
expect_eq "binary after hex 1F" "$(read_field binary)" "11111"

# Unwanted keys are replaced: a 0 in decimal, a space in hex.
select_field decimal
type_keys 12x
expect_eq "decimal after 12x" "$(read_field decimal)" "120"
expect_eq "hex after 12x" "$(read_field hex)" "78"
select_field decimal
press End Return
expect_eq "decimal after Enter" "$(read_field decimal)" "1200"

select_field hex
press End
type_keys G
expect_eq "decimal while hex holds a space" "$(read_field decimal)" "0"
select_field hex
press End BackSpace
expect_eq "decimal after deleting the space" "$(read_field decimal)" "1200"

select_field binary
type_keys 12
expect_eq "binary after 12" "$(read_field binary)" "10"
expect_eq "decimal after binary 10" "$(read_field decimal)" "2"

# Six typed characters at most in the decimal field.
select_field decimal
type_keys 9876543
expect_eq "decimal takes six typed digits" "$(read_field decimal)" "987654"
echo PASS
