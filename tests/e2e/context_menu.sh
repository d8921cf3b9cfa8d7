#!/bin/bash
# The fields' context menu shows its items without shortcut texts (Ctrl minimizes the program,
# so no Ctrl shortcut could work), and its items still act: Paste, then Undo twice.
. "$(dirname "$0")/lib.sh"

start_display 1024x768
start_program

select_field hex
type_keys 1F
printf 'ABC' | xclip -selection clipboard -i

# A shortcut column stands apart from the words: a wide band of columns without ink between
# them. The widest gap between words within an item is a few spaces.
select_field hex
click_at 100 "$(field_y hex)" 3
wait_for_menu
import -window "$menu" "$work/menu.png"
gap=$(convert "$work/menu.png" -colorspace gray -depth 8 pgm:- | python3 "$(dirname "$0")/menu_ink.py")
if [ "$gap" -gt 16 ]; then
    cp "$work/menu.png" "${TMPDIR:-/tmp}/context_menu_failure.png"
    fail "the menu has a column $gap pixels apart from its words (a shortcut column?); screenshot in ${TMPDIR:-/tmp}/context_menu_failure.png"
fi

# P is Paste's accelerator, U Undo's.
press p
wait_gone "$menu" "the context menu after its item"
expect_field "hex after the menu's Paste" hex "ABC"
expect_eq "decimal after the menu's Paste" "$(read_field decimal)" "2748"
click_at 100 "$(field_y hex)" 3
wait_for_menu
press u
wait_gone "$menu" "the context menu after its item"
expect_eq "hex after the menu's Undo" "$(read_field hex)" "1F"
click_at 100 "$(field_y hex)" 3
wait_for_menu
press u
wait_gone "$menu" "the context menu after its item"
expect_eq "hex after a second Undo" "$(read_field hex)" "ABC"
echo PASS
