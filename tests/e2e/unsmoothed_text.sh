#!/bin/bash
# The window's texts are not anti-aliased: around the captions and the prefixes every pixel on
# the screen is either the skin picture's own or exactly the label's colour, and in a field every
# pixel is the field colour or exactly white.
. "$(dirname "$0")/lib.sh"
skin_record=$2

start_display 1024x768
start_program
type_keys 5
origin=$(window_origin)

# Pixels as "X Y RRGGBB" lines.
pixels_of() { # IMAGE
    convert "$1" -depth 8 txt:- | sed -n 's/^\([0-9]*\),\([0-9]*\):.*#\([0-9A-Fa-f]\{6\}\).*/\1 \2 \3/p' |
        tr a-f A-F
}

# The picture as stored, behind its 12-byte record header, and the window as the screen has it.
tail -c +13 "$skin_record" >"$work/skin.bmp"
pixels_of "$work/skin.bmp" >"$work/skin.txt"
import -window root -crop "230x96+${origin% *}+${origin#* }" +repage "$work/window.png"
pixels_of "$work/window.png" >"$work/window.txt"

# Checks a box of the window: every pixel the picture's or exactly COLOUR, and at least MINIMUM
# of them COLOUR. With GROUND set, the ground is that one colour instead of the picture.
check_box() { # NAME LEFT TOP RIGHT BOTTOM COLOUR MINIMUM [GROUND]
    awk -v left="$2" -v top="$3" -v right="$4" -v bottom="$5" -v colour="$6" -v minimum="$7" \
        -v ground="${8:-}" '
        FNR == NR { skin[$1 "," $2] = $3; next }
        $1 >= left && $1 <= right && $2 >= top && $2 <= bottom {
            below = ground != "" ? ground : skin[$1 "," $2]
            if ($3 == colour) { glyph++ }
            else if ($3 != below) { print "at " $1 "," $2 ": " $3 ", neither " colour " nor " below; bad = 1 }
        }
        END {
            if (glyph < minimum) { print glyph + 0 " pixels of " colour ", fewer than " minimum; bad = 1 }
            exit bad
        }' "$work/skin.txt" "$work/window.txt" >"$work/$1.check" ||
        fail "$1: $(head -n 5 "$work/$1.check") (screenshot kept in $work/window.png)"
}

# The right margin holds the captions, the left margin the prefixes; the rows of each text.
check_box Dec 179 20 227 45 00FFFF 20
check_box Hex 179 46 227 69 00FFFF 20
check_box Bin 179 70 227 93 00FFFF 15
check_box Dollar 1 46 31 69 FFFFFF 10
check_box Percent 1 70 31 93 FFFFFF 10
# The binary field shows 101 and has no focus, so no caret: inside its edge only text and ground.
check_box "binary field" 34 74 176 90 FFFFFF 10 335599
echo PASS
