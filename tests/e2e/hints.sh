#!/bin/bash
# Resting the pointer on a hot spot shows its tip below the pointer, in a small window of its own
# with a raised edge; with one tip showing the neighbour's follows; a tip hides again by itself,
# and does not come back while the pointer stays.
. "$(dirname "$0")/lib.sh"

start_display 1024x768
start_program
origin=$(window_origin)

point_at() { # X Y, in window coordinates
    xdotool mousemove "$(( ${origin% *} + $1 ))" "$(( ${origin#* } + $2 ))"
}

any_tip() {
    for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
        [ "$id" != "$window" ] && echo "$id" && return 0
    done
    return 0
}

geometry_of() { # WINDOW: "X Y WIDTH HEIGHT"
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

# The tip as the screen shows it, saved for a look after a failure, and checked for a raised
# edge: one light colour along the top and left, one darker along the bottom and right, and the
# tip's own ground inside.
check_raised_edge() { # WINDOW NAME
    read -r x y w h <<<"$(geometry_of "$1")"
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$work/$2.png"
    convert "$work/$2.png" -depth 8 txt:- | sed -n 's/^\([0-9]*\),\([0-9]*\):.*#\([0-9A-F]\{6\}\).*/\1 \2 \3/p' |
        awk -v w="$w" -v h="$h" '
            function byte(hex, at) {
                return index("0123456789ABCDEF", substr(hex, at, 1)) * 16 - 17 + index("0123456789ABCDEF", substr(hex, at + 1, 1))
            }
            { colour[$1 "," $2] = $3 }
            END {
                light = colour["0,0"]; dark = colour[(w - 1) "," (h - 1)]; ground = colour["1,1"]
                for (x = 0; x < w - 1; x++) {
                    if (colour[x ",0"] != light) { print "top at " x ": " colour[x ",0"]; bad = 1 }
                    if (colour[x "," (h - 1)] != dark) { print "bottom at " x; bad = 1 }
                }
                for (y = 0; y < h - 1; y++) {
                    if (colour["0," y] != light) { print "left at " y ": " colour["0," y]; bad = 1 }
                    if (colour[(w - 1) "," y] != dark) { print "right at " y; bad = 1 }
                }
                lightness = 0; darkness = 0
                for (i = 1; i <= 5; i += 2) {
                    lightness += byte(light, i)
                    darkness += byte(dark, i)
                }
                if (lightness <= darkness) { print "edge " light " is not lighter than " dark; bad = 1 }
                if (ground == light || ground == dark) { print "no ground inside the edge"; bad = 1 }
                exit bad
            }' >"$work/$2.edge" || fail "$2 has no raised edge: $(head -n 5 "$work/$2.edge")"
}

# Bare ground first, so that the pointer enters the hot spot; the program must have seen the pointer
# there, or the two moves reach it as one.
point_at 150 8
settle
point_at 214 8
tip=$(poll_for tip_window "Get Down!")
[ -n "$tip" ] || fail "no tip 'Get Down!' on the minimize hot spot"
check_raised_edge "$tip" minimize-tip
# At the pointer, below the arrow's 16 pixels; moved left if it would pass the screen's edge.
read -r x y w _ <<<"$(geometry_of "$tip")"
pointer_x=$(( ${origin% *} + 214 ))
[ $(( pointer_x + w )) -le 1024 ] && want_x=$pointer_x || want_x=$(( 1024 - w ))
expect_eq "the tip's top-left" "$x $y" "$want_x $(( ${origin#* } + 8 + 16 ))"

# With that tip showing, the close hot spot's follows at once; at the screen's right edge.
point_at 225 8
tip=$(poll_for tip_window "Close Quorvel")
[ -n "$tip" ] || fail "no tip 'Close Quorvel' on the close hot spot"
[ -z "$(tip_window "Get Down!")" ] || fail "'Get Down!' still shows beside 'Close Quorvel'"
check_raised_edge "$tip" close-tip
read -r x _ w _ <<<"$(geometry_of "$tip")"
expect_eq "the close tip's right edge" "$(( x + w ))" 1024

# It hides by itself, and stays hidden while the pointer rests there.
wait_gone "$tip" "the close tip"
[ -z "$(any_tip)" ] || fail "the tip did not hide by itself"
sleep 1
[ -z "$(any_tip)" ] || fail "the tip came back while the pointer stayed"

# Leaving and coming back shows it again.
point_at 150 8
settle
point_at 225 8
[ -n "$(poll_for tip_window "Close Quorvel")" ] || fail "no tip after leaving the hot spot and coming back"
echo PASS
