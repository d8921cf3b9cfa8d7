#!/bin/bash
# Alt and Super chords with a character key type nothing into a field, past its keystroke filter or
# otherwise; characters typed with AltGr are typing as ever and pass the filter.
. "$(dirname "$0")/lib.sh"

start_display 1024x768
# US international with AltGr: Right Alt is the third-level shift, and AltGr+s types ß.
setxkbmap -layout us -variant altgr-intl || fail "cannot set the keyboard layout"
start_program

# Every chord starts from a field whose whole text is selected (read_field leaves it so), so a
# chord that typed its character would replace the text.
chord_in() { # FIELD CHORD EXPECTED
    select_field "$1"
    press "$2"
    # A character typed into the decimal field past its filter is no number: an error box says so.
    for _ in $(seq 10); do
        box=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx "$window" | head -n 1)
        [ -z "$box" ] || fail "$1 after $2: an error box appeared, so the chord typed into the field"
        sleep 0.1
    done
    expect_eq "$1 after $2" "$(read_field "$1")" "$3"
}

type_keys 12
for chord in alt+x alt+minus super+x alt+shift+x; do
    chord_in decimal "$chord" 12
done
expect_eq "hex after the decimal chords" "$(read_field hex)" C

select_field hex
type_keys 1F
chord_in hex alt+g 1F
expect_eq "decimal after hex 1F and alt+g" "$(read_field decimal)" 31

select_field binary
type_keys 1
chord_in binary alt+2 1
expect_eq "decimal after binary 1 and alt+2" "$(read_field decimal)" 1

# AltGr+s types ß, which the decimal filter replaces by a 0 at the caret.
select_field decimal
type_keys 12
xdotool keydown ISO_Level3_Shift key s keyup ISO_Level3_Shift
sleep 0.15
expect_eq "decimal after 12 and AltGr+s" "$(read_field decimal)" 120
expect_eq "hex after 12 and AltGr+s" "$(read_field hex)" 78
echo PASS
