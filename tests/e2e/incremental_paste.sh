#!/bin/bash
# A clipboard handed over in pieces is pasted whole while it is within the bound, and refused
# whole once the pieces pass it, whatever size the owner announced.
. "$(dirname "$0")/lib.sh"
piece_owner=$2

start_display 1024x768
start_program

own() { # FILE ANNOUNCED_BYTES
    [ -n "${owner_pid:-}" ] && kill "$owner_pid"
    start_owner "the piece owner" "$piece_owner" "$1" "$2"
}

# Half a mebibyte of hex 1s, in 8 pieces: its value is that of its last eight digits.
head -c $((512 << 10)) /dev/zero | tr '\0' '1' >"$work/half"
own "$work/half" $((512 << 10))
select_field hex
type_keys 1
select_field hex
press shift+Insert
expect_field "decimal after pasting half a mebibyte in pieces" decimal "286331153"

# An owner that announces a kilobyte and sends 8 MiB.
head -c $((8 << 20)) /dev/zero | tr '\0' '2' >"$work/eight"
own "$work/eight" 1024
select_field hex
type_keys 7
select_field hex
press shift+Insert
type_keys F
expect_eq "hex after refusing pieces beyond the bound" "$(read_field hex)" "F"
expect_eq "decimal after refusing pieces beyond the bound" "$(read_field decimal)" "15"
kill "$owner_pid"
echo PASS
