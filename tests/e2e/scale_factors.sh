#!/bin/bash
# Scale factors from the desktop's font resolution (Xft.dpi) are whole: a fractional one becomes
# the nearest whole factor, and the window keeps its size and place at 1x, or doubles at 2x. Even
# an explicit fractional QT_SCALE_FACTOR never blurs the skin (every pixel of the title strip is
# one of the picture's own colours) and never puts the window or its tips a pixel past the
# screen's edge.
. "$(dirname "$0")/lib.sh"
skin_record=$2

# The picture's colours, one a line, as RRGGBB.
tail -c +13 "$skin_record" >"$work/skin.bmp"
convert "$work/skin.bmp" -depth 8 txt:- | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr a-f A-F |
    sort -u >"$work/skin-colours"

# The colours of the title strip above the separator (rows 0 to 15 of the picture) that the
# picture does not have.
foreign_title_colours() { # FACTOR
    read -r x y <<<"$(window_origin)"
    width=${size%x*}
    rows=$(awk -v f="$1" 'BEGIN {printf "%d", 16 * f}')
    import -window root -crop "${width}x${rows}+${x}+${y}" +repage -depth 8 txt:- |
        sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr a-f A-F | sort -u |
        comm -23 - "$work/skin-colours" | head -n 5 | tr '\n' ' '
}

# Each row: Xft.dpi (or "-"), QT_SCALE_FACTOR (or "-"), the factor in effect, and the window's
# origin and size on a 1920 x 1080 screen.
while read -r dpi factor effective origin_x origin_y expected_size; do
    what="Xft.dpi $dpi, QT_SCALE_FACTOR $factor"
    start_display 1920x1080
    [ "$dpi" = - ] || echo "Xft.dpi: $dpi" | xrdb -merge
    if [ "$factor" = - ]; then unset QT_SCALE_FACTOR; else export QT_SCALE_FACTOR=$factor; fi
    start_program
    size=$(window_size)
    expect_eq "$what: window size" "$size" "$expected_size"
    expect_eq "$what: window origin" "$(window_origin)" "$origin_x $origin_y"
    foreign=$(foreign_title_colours "$effective")
    [ -z "$foreign" ] || fail "$what: the skin is blurred: colours not in the picture: $foreign"
    # The close hot spot's tip, at the screen's right edge.
    xdotool mousemove "$(awk -v x="$origin_x" -v f="$effective" 'BEGIN {printf "%d", x + 225 * f}')" \
        "$(awk -v y="$origin_y" -v f="$effective" 'BEGIN {printf "%d", y + 8 * f}')"
    tip=$(poll_for tip_window "Close Quorvel")
    [ -n "$tip" ] || fail "$what: no tip on the close hot spot"
    right=$(xwininfo -id "$tip" | awk '/Absolute upper-left X/ {x=$NF} /Width:/ {w=$NF} END {print x + w}')
    [ "$right" -le 1920 ] || fail "$what: the tip ends at $right, past the screen's 1920 pixels"
    kill "$app_pid"
    wait_exit
    stop_display
done <<'ROWS'
100 - 1 1690 958 230x96
120 - 1 1690 958 230x96
144 - 2 1460 836 460x192
192 - 2 1460 836 460x192
- 1.25 1.25 1631 928 288x120
ROWS
echo PASS
