#!/bin/bash
# The program in a Wayland session's environment, with no platform named, as a launcher starts
# it there:
#   native            no X display: it runs on Weston itself, takes typing, keeps its tip within
#                     its window at the screen's right edge (Qt does not know where the window is)
#                     and closes with status 0
#   dead_x11          DISPLAY names an X server that is not there: it runs on Weston all the same
#   nowhere_beside_x11  WAYLAND_DISPLAY leads nowhere, a real X server is there: it runs on X and
#                     is placed at the bottom-right
#   without_plugin    Weston is there but Qt's Wayland plugin is not: one line naming the package,
#                     and status 1 instead of Qt's abort
# Usage: wayland_session.sh PROGRAM CASE
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/weston.sh"

case_name=$2
trap 'status=$?; [ "$status" -eq 0 ] || print_weston_log; stop_weston; cleanup' EXIT

# The window's picture in a box of window coordinates, saved under a name.
window_picture() { # NAME X Y WIDTH HEIGHT
    import -window root -crop "${4}x${5}+$(( ${origin% *} + $2 ))+$(( ${origin#* } + $3 ))" +repage \
        "$work/$1.png"
}

same_pictures() { # NAME NAME
    [ "$(pixels_differing "$work/$1.png" "$work/$2.png")" = 0 ]
}

# The start of the hex and binary fields' text, where a one-digit value shows.
converted_to_one() {
    window_picture hex 36 51 40 15
    window_picture binary 36 75 40 15
    ! same_pictures hex hex-empty && same_pictures hex binary && echo yes
    return 0
}

# Weston takes a while to bring the pointer to the window and the window to the front.
click_in_window() { # X Y
    point_in_window "$1" "$2"
    sleep 0.2
    xdotool click 1
}

close_with_the_hot_spot() {
    click_in_window 221 8
    wait_exit
    expect_eq "exit status after the close hot spot" "$exit_status" 0
}

# Drags the window sideways by its title strip, with Weston's move binding: Super and the left
# button. Under load Weston now and then takes the press for a plain click; the caller tries again.
drag_by() { # DX
    point_in_window 100 8
    sleep 0.2
    xdotool keydown super
    sleep 0.2
    xdotool mousedown 1
    for step in 1 2 3 4; do
        sleep 0.1
        point_in_window $(( 100 + $1 * step / 4 )) 8
    done
    sleep 0.2
    xdotool mouseup 1
    xdotool keyup super
}

# A display number no X server has.
dead_display() {
    number=200
    while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
        number=$(( number + 1 ))
    done
    echo ":$number"
}

case $case_name in
native)
    start_bare_display 1100x768 24
    start_weston
    wayland_env "$program" >"$work/app.log" 2>&1 &
    app_pid=$!
    wait_for_skin

    click_in_window 100 "$(field_y decimal)"
    window_picture hex-empty 36 51 40 15
    xdotool type --delay 40 1
    [ -n "$(poll_for converted_to_one)" ] ||
        fail "typing 1 into the decimal field did not show 1 in the hex and binary fields"

    # Weston's move binding (Super and the left button) takes the window to the screen's right
    # edge, which the program cannot do itself there.
    for attempt in 1 2 3; do
        drag_by $(( 1024 - 230 - ${origin% *} ))
        origin=$(poll_for settled_origin)
        [ "${origin% *}" = 794 ] && break
    done
    [ "${origin% *}" = 794 ] ||
        fail "Weston did not move the window to the right edge; it stands at '$origin'"

    point_in_window 220 8
    point_in_window 221 8
    tip=$(poll_for box_of_colour FFFFDC)
    [ -n "$tip" ] || fail "no tip appeared over the close hot spot"
    read -r tip_x _ tip_width _ <<<"$tip"
    # The tip's ground, inside its one-pixel edge: the whole of "Close Quorvel" is some 70 pixels.
    [ "$tip_width" -ge 50 ] || fail "the tip is cut off: $tip_width columns of its ground show"
    [ $(( tip_x + tip_width )) -le 1023 ] ||
        fail "the tip passes the window's right edge: ground from $tip_x, $tip_width wide"
    close_with_the_hot_spot
    ;;
dead_x11)
    start_bare_display 1100x768 24
    start_weston
    wayland_env env DISPLAY="$(dead_display)" "$program" >"$work/app.log" 2>&1 &
    app_pid=$!
    wait_for_skin
    close_with_the_hot_spot
    ;;
nowhere_beside_x11)
    start_display 1024x768
    unset QT_QPA_PLATFORM
    mkdir -m 700 "$wayland_runtime"
    export XDG_RUNTIME_DIR=$wayland_runtime WAYLAND_DISPLAY=quorvel-nowhere XDG_SESSION_TYPE=wayland
    start_program
    expect_eq "window origin on X" "$(window_origin)" "794 646"
    click_at 221 8
    wait_exit
    expect_eq "exit status after the close hot spot" "$exit_status" 0
    ;;
without_plugin)
    # A chroot, or a kernel that keeps user namespaces to root, leaves no way to hide the plugins.
    if ! unshare --map-root-user --mount true 2>"$work/unshare.log"; then
        echo "SKIP: no mount namespace of the test's own: $(cat "$work/unshare.log")" >&2
        exit 77
    fi
    start_bare_display 1100x768 24
    start_weston
    # Qt's platform plugins hidden behind an empty folder, in a mount namespace of the test's own.
    mkdir "$work/no-plugins"
    plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS)/platforms
    status=0
    (wayland_env timeout 30 unshare --map-root-user --mount sh -c \
        'mount --bind "$1" "$2" && exec "$3"' - "$work/no-plugins" "$plugins" "$program") \
        >"$work/stdout" 2>"$work/stderr" || status=$?
    expect_eq "exit status" "$status" 1
    expect_eq "standard output" "$(cat "$work/stdout")" ""
    expect_eq "lines on stderr" "$(wc -l <"$work/stderr")" 1
    grep -q "qt6-wayland" "$work/stderr" || fail "no package named in: $(cat "$work/stderr")"
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
echo PASS
