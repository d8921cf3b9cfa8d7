#!/bin/bash
# Typing in each field of quorvel.exe converts into the other two, through the keystroke filters.
. "$(dirname "$0")/lib.sh"

start_display 1024x768
start_program

type_keys 255
expect_eq "hex after 255" "$(read_field hex)" "FF"
expect_eq "binary after 255" "$(read_field binary)" "11111111"

select_field hex
type_keys 1f
expect_eq "decimal after hex 1f" "$(read_field decimal)" "31"
expect_eq "binary after hex 1f" "$(read_field binary)" "11111"

select_field binary
type_keys 1012
expect_eq "binary replaces what it has no use for" "$(read_field binary)" "1010"
expect_eq "decimal after binary 1010" "$(read_field decimal)" "10"
expect_eq "hex after binary 1010" "$(read_field hex)" "A"

# A typed minus sign or letter becomes a 0 in the decimal field, a G a space in the hex one.
select_field decimal
press minus
type_keys 7x
expect_eq "decimal after -7x" "$(read_field decimal)" "070"
expect_eq "hex after -7x" "$(read_field hex)" "46"
select_field hex
press End
type_keys G
expect_eq "decimal while hex holds a space" "$(read_field decimal)" "0"

# Six typed characters at most in the decimal field.
select_field decimal
type_keys 9876543
expect_eq "decimal takes six typed digits" "$(read_field decimal)" "987654"
echo PASS
