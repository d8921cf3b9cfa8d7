#!/bin/bash
# What a window manager offers the user for any window, tried on this one as a person would, under
# the window managers that offer it: a drag with the move modifier, the move, maximize and
# full-screen keys and menu entries, and a restart of the window manager after a minimize and a
# restore. Afterwards the window is shown at its place, at its size, in the normal state.
# Usage: window_manager_attempts.sh PROGRAM WINDOW_MANAGER ATTEMPT
if [ -z "${QUORVEL_E2E_SESSION_BUS:-}" ]; then
    QUORVEL_E2E_SESSION_BUS=1 exec "$(dirname "$0")/private_session_bus.sh" bash "$0" "$@"
fi
export QUORVEL_E2E_WM=$2
. "$(dirname "$0")/lib.sh"
attempt=$3

# mutter 50 is a Wayland compositor only: gnome_wayland_session.sh tries the program there.
if [ "$QUORVEL_E2E_WM" = mutter ] && ! mutter --help 2>&1 | grep -q -e '--x11'; then
    echo "SKIP: this mutter has no X11 mode; GNOME runs it on Wayland, with Xwayland" >&2
    exit 77
fi

start_display 1024x768
start_program
place=$(window_origin)

wm_state() {
    xprop -id "$window" WM_STATE | awk '/window state:/ {print $NF}'
}

iconic() {
    [ "$(wm_state)" = Iconic ]
}

sized_states() {
    xprop -id "$window" _NET_WM_STATE | grep -o -e MAXIMIZED_[A-Z]* -e FULLSCREEN | tr '\n' ' '
}

normal_at_place() {
    [ "$(wm_state)" = Normal ] && [ "$(window_origin)" = "$place" ] &&
        [ "$(window_size)" = 230x96 ] && [ -z "$(sized_states)" ]
}

# Normal, at its place and size, and seen there: the skin's minimize arrow and a field.
shown_at_place() {
    normal_at_place && [ "$(pixel_at 216 7)" = FF0000 ] && [ "$(pixel_at 150 34)" = 335599 ]
}

seen() {
    echo "state $(wm_state) ($(sized_states)), at $(window_origin) $(window_size)," \
        "arrow and field $(pixel_at 216 7) $(pixel_at 150 34)"
}

expect() { # CHECK WHEN
    wait_for "$1" || fail "$2: $(seen); expected Normal at $place 230x96 with FF0000 335599"
}

top_windows() {
    xdotool search --maxdepth 1 --onlyvisible --name '' 2>/dev/null | wc -l
}

more_top_windows_than() { # COUNT
    [ "$(top_windows)" -gt "$1" ]
}

# Presses a chord or key that opens a menu of the window manager's and waits until it shows. kwin
# takes its keys a moment after it manages the screen, through a service of its own: a press that
# came too early opened nothing, and is made again.
open_menu() { # KEY
    before_menu=$(top_windows)
    deadline=$(( SECONDS + wait_limit ))
    while [ "$SECONDS" -lt "$deadline" ]; do
        xdotool key "$1"
        for _ in $(seq 40); do
            more_top_windows_than "$before_menu" && return 0
            sleep 0.05
        done
    done
    # kwin 6 takes its keys through kglobalacceld, a service that Debian 12's kwin does without.
    if grep -qs "Couldn't start kglobalaccel" "$work/$QUORVEL_E2E_WM.log"; then
        echo "SKIP: $QUORVEL_E2E_WM has no service for its keys here, so $1 opens nothing" >&2
        exit 77
    fi
    fail "no menu opened on $1"
}

# Escape until the menus that an attempt left open are closed.
close_menus() { # COUNT (windows shown without them)
    for _ in 1 2 3; do
        more_top_windows_than "$1" || return 0
        xdotool key Escape
        sleep 0.2
    done
}

# Holds the modifier and drags from inside the window up and to the left.
drag() { # MODIFIER
    origin=$(window_origin)
    x=$(( ${origin% *} + 10 )) y=$(( ${origin#* } + 40 ))
    xdotool mousemove "$x" "$y" keydown "$1" mousedown 1 \
        mousemove $(( x - 100 )) $(( y - 100 )) sleep 0.2 \
        mousemove $(( x - 300 )) $(( y - 300 )) sleep 0.2 mouseup 1 keyup "$1"
}

adopted() {
    xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q "$(printf '0x%x' "$window")"
}

if [ "$attempt" = restart ]; then
    click_at 215 8
    wait_for iconic || fail "the minimize hot spot did not minimize the window: $(seen)"
    xdotool windowactivate "$window"
    wait_until_active
    # mutter's restore effect stalls on Xvfb and leaves the window faded until it is redrawn.
    expect normal_at_place "after a minimize and a restore"
    restart_window_manager
    wait_for adopted || fail "$wm_name did not take the window over after its restart"
    expect shown_at_place "after $wm_name restarted"
    echo PASS
    exit 0
fi

xdotool windowactivate "$window"
wait_until_active
without_menus=$(top_windows)
case $attempt in
alt_drag) drag alt ;;
super_drag) drag super ;;
maximize_key) xdotool key alt+F10 ;;
fullscreen_key) xdotool key alt+F11 ;;
# fluxbox: Shade, Stick, Maximize.
menu_maximize)
    open_menu alt+space
    xdotool key --delay 100 Down Down Down Return
    ;;
# icewm: its entry's mnemonic.
menu_fullscreen)
    open_menu alt+space
    xdotool key f
    ;;
# kwin: More Actions, Move, then the arrow keys and Return end the move.
menu_move)
    open_menu alt+F3
    open_menu m
    xdotool key --delay 200 m Left Left Left Left Left Return
    ;;
*) fail "no attempt named '$attempt'" ;;
esac
close_menus "$without_menus"

# The window manager acts on a minimize request after the input before it: once the hot spot
# has iconified the window, the attempt has had all its effect.
click_at 215 8
wait_for iconic || fail "after $attempt the minimize hot spot did not minimize the window: $(seen)"
xdotool windowactivate "$window"
wait_until_active
expect shown_at_place "after $attempt and a restore"
echo PASS
