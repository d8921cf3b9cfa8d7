#!/bin/bash
# A paste of nothing changes nothing: Shift+Insert with no clipboard owner and with an empty
# clipboard, the menu's Paste, and a middle click with no primary selection all leave the
# selected text in place.
. "$(dirname "$0")/lib.sh"
silent_owner=$2

start_display 1024x768
start_program

select_field hex
type_keys 1F
expect_eq "hex before" "$(read_field hex)" "1F"

# No owner of CLIPBOARD at all: the server has never seen one. read_field leaves the text selected.
press shift+Insert
expect_eq "hex after Shift+Insert with no clipboard owner" "$(read_field hex)" "1F"

# An owner whose text is empty.
xclip -selection clipboard -i </dev/null
press shift+Insert
expect_eq "hex after Shift+Insert of an empty clipboard" "$(read_field hex)" "1F"

# The menu's Paste with the empty clipboard; P is its accelerator, and the menu closes on it.
click_at 100 "$(field_y hex)" 3
wait_for_menu
press p
wait_gone "$menu" "the menu after its Paste"
expect_eq "hex after the menu's Paste of an empty clipboard" "$(read_field hex)" "1F"

# No owner of PRIMARY: one that claims it and goes away leaves none. The middle click puts the
# caret at the end of the text first.
start_owner "the silent owner of PRIMARY" "$silent_owner" PRIMARY
kill "$owner_pid"
wait "$owner_pid" 2>/dev/null || true
click_at 180 "$(field_y hex)" 2
expect_eq "hex after a middle click with no primary selection" "$(read_field hex)" "1F"
expect_eq "decimal after all of them" "$(read_field decimal)" "31"
echo PASS
