#!/bin/bash
# The window manager lets the user neither move nor resize nor maximize the window: an Alt+drag
# under openbox leaves it where it is, and its menu has no Move. Minimize and close stay, and the
# minimize hot spot still works.
. "$(dirname "$0")/lib.sh"

start_display 1024x768
start_program
origin=$(window_origin)

allowed=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS | sed 's/^[^=]*= //' | tr -d ' ' | tr ',' '\n')
for action in MOVE RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
    ! grep -qx "_NET_WM_ACTION_$action" <<<"$allowed" ||
        fail "the window manager allows $action: $(echo $allowed)"
done
for action in MINIMIZE CLOSE; do
    grep -qx "_NET_WM_ACTION_$action" <<<"$allowed" ||
        fail "the window manager does not allow $action: $(echo $allowed)"
done

x=$(( ${origin% *} + 10 )) y=$(( ${origin#* } + 40 ))
xdotool mousemove "$x" "$y" keydown alt mousedown 1 \
    mousemove $(( x - 100 )) $(( y - 100 )) sleep 0.2 \
    mousemove $(( x - 300 )) $(( y - 300 )) sleep 0.2 mouseup 1 keyup alt
sleep 0.2

# The window manager handles the minimize request after the drag, so once the window is unmapped
# the drag has had all its effect.
click_at 215 8
for _ in $(seq 200); do
    [ "$(map_state)" = IsUnMapped ] && break
    sleep 0.1
done
expect_eq "map state after the minimize hot spot" "$(map_state)" "IsUnMapped"
xdotool windowactivate "$window"
wait_until_active
expect_eq "origin after an Alt+drag and a restore" "$(window_origin)" "$origin"
expect_eq "size" "$(window_size)" "230x96"
echo PASS
