#!/bin/bash
# On a screen of 16-bit colour the unsmoothed texts are drawn as on a 24-bit one: in the captions,
# the prefixes and the fields, the pixels of the text's colour are the same ones at both depths.
# (Qt's raster engine draws 1-bit glyphs into 16-bit pictures at half the row pitch: the top half
# of each glyph and a copy of it further right.)
. "$(dirname "$0")/lib.sh"

# Pixels as "X Y RRGGBB" lines.
pixels_of() { # IMAGE
    convert "$1" -depth 8 txt:- | sed -n 's/^\([0-9]*\),\([0-9]*\):.*#\([0-9A-Fa-f]\{6\}\).*/\1 \2 \3/p' |
        tr a-f A-F
}

# The window with 5 typed into the decimal field, which keeps the focus, on a screen of the given
# depth; then the session ends.
shoot() { # DEPTH
    start_x_session "1024x768x$1" || exit 1
    start_program
    type_keys 5
    origin=$(window_origin)
    import -window root -crop "230x96+${origin% *}+${origin#* }" +repage "$work/window-$1.png"
    pixels_of "$work/window-$1.png" >"$work/window-$1.txt"
    kill "$app_pid"
    wait "$app_pid" || true
    app_pid=""
    stop_display
}

# The pixels of a box that have the text's colour, as "X Y" lines.
text_pixels() { # DEPTH LEFT TOP RIGHT BOTTOM COLOUR
    awk -v left="$2" -v top="$3" -v right="$4" -v bottom="$5" -v colour="$6" '
        $1 >= left && $1 <= right && $2 >= top && $2 <= bottom && $3 == colour { print $1, $2 }' \
        "$work/window-$1.txt"
}

shoot 24
shoot 16
while read -r name left top right bottom colour; do
    text_pixels 24 "$left" "$top" "$right" "$bottom" "$colour" >"$work/$name-24"
    text_pixels 16 "$left" "$top" "$right" "$bottom" "$colour" >"$work/$name-16"
    [ -s "$work/$name-24" ] || fail "$name: no pixel of $colour at 24 bits"
    cmp -s "$work/$name-24" "$work/$name-16" ||
        fail "$name: the text's pixels differ at 16 bits (24 bits: $(wc -l <"$work/$name-24"), 16 bits: $(wc -l <"$work/$name-16"))"
done <<'BOXES'
Dec 179 20 227 45 00FFFF
Hex 179 46 227 69 00FFFF
Bin 179 70 227 93 00FFFF
Dollar 1 46 31 69 FFFFFF
Percent 1 70 31 93 FFFFFF
hex-field 34 50 176 66 FFFFFF
binary-field 34 74 176 90 FFFFFF
BOXES
echo PASS
