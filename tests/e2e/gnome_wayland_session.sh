#!/bin/bash
# GNOME as its recent releases run it: mutter as a Wayland compositor, with Xwayland for X
# programs (mutter 50 has no X11 mode left). Launched there with no platform named, the program
# runs on Xwayland, sits at the bottom-right of the monitor, converts what is typed, minimizes
# from its hot spot and comes back at its place and size, and closes with status 0.
# Usage: gnome_wayland_session.sh PROGRAM
if [ -z "${QUORVEL_E2E_SESSION_BUS:-}" ]; then
    QUORVEL_E2E_SESSION_BUS=1 exec "$(dirname "$0")/private_session_bus.sh" bash "$0" "$@"
fi
export QUORVEL_E2E_WM=mutter
. "$(dirname "$0")/lib.sh"

command -v Xwayland >/dev/null || fail "Xwayland is not installed (scripts/setup.sh window-managers)"
session_child=""
trap '[ -z "$session_child" ] || kill "$session_child" 2>/dev/null; cleanup' EXIT

# mutter starts Xwayland for the command it runs, and hands it the X display and its key; the
# command writes them down and waits to be ended.
export HOME=$work/home
mkdir -p "$HOME"
mutter --wayland --headless --virtual-monitor 1024x768 --wayland-display="quorvel-gnome-$$" -- \
    sh -c 'printf "%s %s %s\n" "$DISPLAY" "$XAUTHORITY" "$$" >"$1.partial" && mv "$1.partial" "$1" &&
           exec sleep 600' - "$work/xwayland" >"$work/mutter.log" 2>&1 &
wm_pid=$!
session_started() {
    running "$wm_pid" || fail "mutter ended at its start"
    [ -s "$work/xwayland" ]
}
wait_for session_started || fail "mutter started no Xwayland within $wait_limit s"
read -r xwayland_display xwayland_key session_child <"$work/xwayland"
unset QT_QPA_PLATFORM
export DISPLAY=$xwayland_display XAUTHORITY=$xwayland_key WAYLAND_DISPLAY=quorvel-gnome-$$ \
    XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME

# Xwayland's root window shows nothing of the compositor's picture: read the window itself.
window_pixel_at() { # X Y
    import -window "$window" -crop "1x1+$1+$2" -depth 8 txt:- |
        sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr a-f A-F
}

wm_state() {
    xprop -id "$window" WM_STATE | awk '/window state:/ {print $NF}'
}

iconic() {
    [ "$(wm_state)" = Iconic ]
}

# Normal, at the bottom-right and at its size, and drawn: the skin's minimize arrow and a field.
shown_in_place() {
    [ "$(wm_state)" = Normal ] && [ "$(window_origin)" = "794 646" ] &&
        [ "$(window_size)" = 230x96 ] && [ "$(window_pixel_at 216 7)" = FF0000 ] &&
        [ "$(window_pixel_at 150 34)" = 335599 ]
}

seen() {
    echo "state $(wm_state), at $(window_origin) $(window_size), arrow and field" \
        "$(window_pixel_at 216 7) $(window_pixel_at 150 34)"
}

start_program
wait_for shown_in_place || fail "at the start: $(seen); expected Normal at 794 646 230x96"
type_keys 255
expect_eq "hex field" "$(read_field hex)" "FF"
expect_eq "binary field" "$(read_field binary)" "11111111"

click_at 215 8
wait_for iconic || fail "the minimize hot spot did not minimize the window: $(seen)"
xdotool windowactivate "$window"
wait_until_active
wait_for shown_in_place || fail "after a minimize and a restore: $(seen)"

click_at 221 8
wait_exit
expect_eq "exit status after the close hot spot" "$exit_status" 0
echo PASS
