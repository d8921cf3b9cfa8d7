#!/bin/bash
# Two carets: the decimal field keeps its selection shown after Tab moves on, and must not keep a
# caret beside it; only the focused field has a caret, and it blinks.
. "$(dirname "$0")/lib.sh"

start_display 1024x768
start_program

# The inside of a field as it shows on the screen: one line a pixel, "X,Y RRGGBB".
field_pixels() { # decimal|hex|binary
    origin=$(window_origin)
    import -window root -depth 8 \
        -crop "143x17+$(( ${origin% *} + 34 ))+$(( ${origin#* } + $(field_y "$1") - 8 ))" txt:- |
        sed -n 's/^\([0-9]*,[0-9]*\):.*#\([0-9A-Fa-f]\{6\}\).*/\1 \2/p'
}

# Pointer moves over the window keep the caret blinking however slow the screenshots are.
keep_awake() {
    origin=$(window_origin)
    xdotool mousemove "$(( ${origin% *} + 8 + $1 % 2 ))" "$(( ${origin#* } + 90 ))"
}

distinct_frames() { # DIRECTORY
    md5sum "$1"/* | awk '{print $1}' | sort -u | wc -l
}

# The field colour, RGB (51, 85, 153): the caret covers some of it.
background_pixels() { # FILE
    grep -c ' 335599$' "$1"
}

type_keys 42
# Round to the decimal field, which Tab enters with its text selected: its caret blinks.
press Tab Tab Tab
mkdir "$work/focused" "$work/decimal" "$work/hex"
for i in $(seq 12); do
    keep_awake "$i"
    field_pixels decimal >"$work/focused/$i"
    sleep 0.1
done
[ "$(distinct_frames "$work/focused")" -ge 2 ] ||
    fail "the focused decimal field should blink between two looks, it showed $(distinct_frames "$work/focused")"
# The look without the caret: the one that shows more of the field colour.
reference=""
for frame in "$work/focused"/*; do
    if [ -z "$reference" ] || [ "$(background_pixels "$frame")" -gt "$(background_pixels "$reference")" ]; then
        reference=$frame
    fi
done

press Tab
for i in $(seq 12); do
    keep_awake "$i"
    field_pixels decimal >"$work/decimal/$i"
    field_pixels hex >"$work/hex/$i"
    sleep 0.1
done
for frame in "$work/decimal"/*; do
    if ! cmp -s "$frame" "$reference"; then
        echo "pixels of the decimal field that differ from its look without a caret:" >&2
        diff "$reference" "$frame" | head -n 20 >&2
        fail "the unfocused decimal field shows a caret (frame $(basename "$frame"))"
    fi
done
[ "$(distinct_frames "$work/hex")" -ge 2 ] || fail "the focused hex field's caret does not blink"

expect_eq "hex after 42" "$(read_field hex)" 2A
expect_eq "decimal after 42" "$(read_field decimal)" 42
echo PASS
