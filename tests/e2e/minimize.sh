#!/bin/bash
# Ctrl and the minimize hot spot hide the window; the taskbar brings it back where it was, with
# its texts and the focused field.
. "$(dirname "$0")/lib.sh"

start_display 1024x768
start_program
origin=$(window_origin)
type_keys 42
select_field hex
press End

press Control_L
wait_for minimized || fail "map state after Ctrl: $(map_state), expected IsUnMapped"
xdotool windowactivate "$window"
wait_until_active
expect_eq "origin after restore" "$(window_origin)" "$origin"
type_keys F
expect_eq "typing goes to the field that had the focus" "$(read_field hex)" "2AF"
expect_eq "decimal follows" "$(read_field decimal)" "687"

# Ctrl+V minimizes and pastes nothing.
printf 77 | xclip -selection clipboard -i 2>/dev/null
select_field decimal
press ctrl+v
wait_for minimized || fail "map state after Ctrl+V: $(map_state), expected IsUnMapped"
xdotool windowactivate "$window"
wait_until_active
expect_eq "nothing pasted" "$(read_field decimal)" "687"

click_at 215 8
wait_for minimized || fail "map state after the hot spot: $(map_state), expected IsUnMapped"
xdotool windowactivate "$window"
wait_until_active
expect_eq "origin after the second restore" "$(window_origin)" "$origin"
echo PASS
