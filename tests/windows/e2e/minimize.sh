#!/bin/bash
# Ctrl and the minimize hot spot minimize quorvel.exe; the taskbar's restore brings it back where
# it was, with the focus in the field that had it; the close hot spot ends it with status 0.
. "$(dirname "$0")/lib.sh"

start_display 1024x768
start_program
origin=$(window_origin)
type_keys 42
select_field hex
press End

press Control_L
wait_for minimized || fail "map state after Ctrl: $(map_state), expected IsUnMapped"
restore_from_taskbar
expect_eq "origin after restore" "$(window_origin)" "$origin"
type_keys F
expect_eq "typing goes to the field that had the focus" "$(read_field hex)" "2AF"
expect_eq "decimal follows" "$(read_field decimal)" "687"

click_at 215 8
wait_for minimized || fail "map state after the hot spot: $(map_state), expected IsUnMapped"
restore_from_taskbar
expect_eq "origin after the second restore" "$(window_origin)" "$origin"

click_at 221 8
wait_exit
expect_eq "exit status after the close hot spot" "$exit_status" 0
echo PASS
