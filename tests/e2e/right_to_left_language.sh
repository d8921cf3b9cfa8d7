#!/bin/bash
# Under a language that reads right to left, Qt's catalogue would mirror the whole program. The
# window, its tips, the error box and the field's menu keep their left-to-right layout: the tip
# reads "Get Down!" pixel for pixel as it does in English, the error box has its icon on the left,
# and the menu opens to the right of the pointer.
# Usage: right_to_left_language.sh PROGRAM LOCALE
. "$(dirname "$0")/lib.sh"

locale=$2
real_program=$program

# The program under a locale; the test's own shell keeps its own, which need not exist here.
in_locale() { # LOCALE
    printf '#!/bin/sh\nunset LANGUAGE LC_ALL LC_MESSAGES\nLANG=%s exec "%s"\n' "$1" "$real_program" \
        >"$work/program-$1"
    chmod +x "$work/program-$1"
    program=$work/program-$1
}

geometry_of() { # WINDOW: "X Y WIDTH HEIGHT"
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

# Saves a window as the screen shows it.
picture_of() { # WINDOW FILE
    read -r x y w h <<<"$(geometry_of "$1")"
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$2"
}

# Rests the pointer on the minimize hot spot and saves its tip.
save_tip() { # FILE
    origin=$(window_origin)
    xdotool mousemove "$(( ${origin% *} + 214 ))" "$(( ${origin#* } + 8 ))"
    tip=$(poll_for other_window)
    [ -n "$tip" ] || fail "no tip appeared under LANG=$locale"
    settle
    sleep 0.2
    picture_of "$tip" "$1"
    xdotool mousemove 10 10
    wait_gone "$tip"
}

end_program() {
    click_at 221 8
    wait_exit
    expect_eq "exit status" "$exit_status" 0
}

start_display 1024x768

in_locale en_US.UTF-8
start_program
save_tip "$work/tip-english.png"
end_program

in_locale "$locale"
start_program
save_tip "$work/tip-$locale.png"
expect_eq "pixels of the tip that differ from English" \
    "$(pixels_differing "$work/tip-english.png" "$work/tip-$locale.png")" 0

# The field's menu: Qt's words in the language, laid out as the rest of the program.
type_keys 5
origin=$(window_origin)
click_at 100 "$(field_y decimal)" 3
wait_for_menu
read -r menu_x _ <<<"$(geometry_of "$menu")"
expect_eq "the menu's left edge (at the pointer)" "$menu_x" "$(( ${origin% *} + 100 ))"
press Escape
wait_gone "$menu"

# The error box: its stop icon (red) lies in its left half.
printf 12a | xclip -selection clipboard -i 2>/dev/null
select_field decimal
press shift+Insert
box=$(poll_for other_window)
[ -n "$box" ] || fail "no error box appeared"
settle
sleep 0.2
picture_of "$box" "$work/box.png"
icon_side=$(convert "$work/box.png" -depth 8 txt:- | awk -F'[,: ()]+' -v width="$(identify -format %w "$work/box.png")" '
    NR > 1 && $3 >= 200 && $4 <= 80 && $5 <= 80 { sum += $1; count++ }
    END { if (count == 0) print "none"; else print (sum / count < width / 2 ? "left" : "right") }')
expect_eq "the error box's icon" "$icon_side" left
xdotool windowactivate --sync "$box" 2>/dev/null || true
press Return
wait_gone "$box"
end_program
echo PASS
