#!/bin/bash
# Dead keys and compose sequences type the character they compose, which each field's filter then
# replaces, as any character it has no use for: a 0 in the decimal and binary fields, a space in
# the hex field. Neither the dead key's own mark nor the letter after it gets into a field. Typed
# on a German layout (´ and ^ are dead keys there) with the right Alt key as the compose key.
. "$(dirname "$0")/lib.sh"

start_display 1024x768
setxkbmap -display "$DISPLAY" -layout de -option compose:ralt ||
    fail "setxkbmap could not set the German layout"
start_program

# ´ then a gives á, ^ then a space gives ^, compose ' e gives é; then a plain 1.
type_sequences() { # FIELD
    select_field "$1"
    press dead_acute a
    press dead_circumflex space
    press Multi_key apostrophe e
    press 1
}

for row in "decimal 0001" "hex    1" "binary 0001"; do
    field=${row%% *}
    expected=${row#* }
    type_sequences "$field"
    expect_eq "$field field after dead keys and compose" "$(read_field "$field")" "$expected"
done
echo PASS
