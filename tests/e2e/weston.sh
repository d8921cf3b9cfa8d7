# A Wayland compositor, Weston, for the end-to-end tests, drawn into a 1024 x 768 window at the
# top-left of the private X server's screen: xdotool's input reaches the program through it, and
# the X screen shows what it draws, at the same coordinates. Source after lib.sh; call
# start_weston after start_bare_display 1100x768 (no X window manager: Weston is the session's).
# The program runs as a Wayland client without DISPLAY, through wayland_env. Sets weston_pid.

wayland_runtime=$work/wayland-runtime
wayland_name=quorvel-test
weston_pid=""

weston_answers() {
    [ -S "$wayland_runtime/$wayland_name" ] &&
        xdotool search --onlyvisible --class '^Weston Compositor$' >/dev/null 2>&1
}

start_weston() {
    mkdir -m 700 "$wayland_runtime"
    # No panel, no screen lock, no on-screen keyboard over text fields, no animations: the
    # program alone, seen as it is at once.
    printf '%s\n' '[core]' 'idle-time=0' '[shell]' 'panel-position=none' 'locking=false' \
        'animation=none' 'close-animation=none' 'startup-animation=none' 'focus-animation=none' \
        '[input-method]' 'path=' >"$work/weston.ini"
    XDG_RUNTIME_DIR=$wayland_runtime weston --config="$work/weston.ini" --backend=x11-backend.so \
        --use-pixman --width=1024 --height=768 --socket="$wayland_name" >"$work/weston.log" 2>&1 &
    weston_pid=$!
    wait_for weston_answers || fail "Weston did not start within $wait_limit s"
    # Weston follows the pointer only from the moment it enters its window: one that was there
    # before Weston was ready goes unseen. The strip right of the window is outside.
    xdotool mousemove 1050 10
    sleep 0.2
    xdotool mousemove 512 384
}

# Runs a command in the Wayland session's environment, the X display left out, and no platform
# named: the program makes its own choice. It takes the place of the shell that calls it: call it
# in the background (its process id is then the command's) or in a subshell.
wayland_env() { # COMMAND...
    exec env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$wayland_runtime" \
        WAYLAND_DISPLAY="$wayland_name" "$@"
}

# The bounding box, "X Y WIDTH HEIGHT", of the screen's pixels of one colour; empty when none.
box_of_colour() { # RRGGBB
    import -window root "$work/screen.png" 2>/dev/null || return 0
    convert "$work/screen.png" -fill black +opaque "#$1" -trim -format '%X %Y %w %h' info: 2>/dev/null |
        tr -d + | awk '$3 > 1 && $4 > 1'
}

# The top-left corner of the program's window as the compositor shows it, "X Y": the skin's panel
# frame, lavender (169, 158, 251), starts at column 0 and row 19. Empty while it does not show.
skin_origin() {
    box_of_colour A99EFB | awk '$3 == 229 { print $1, $2 - 19 }'
}

# The same, once two looks a moment apart agree: the compositor has drawn the window's last move.
settled_origin() {
    first=$(skin_origin)
    sleep 0.2
    [ -n "$first" ] && [ "$(skin_origin)" = "$first" ] && echo "$first"
    return 0
}

# Waits for the program's window to show; sets origin.
wait_for_skin() {
    deadline=$(( SECONDS + wait_limit ))
    until origin=$(skin_origin) && [ -n "$origin" ]; do
        running "$app_pid" || fail "the program ended before its window showed"
        [ "$SECONDS" -lt "$deadline" ] || fail "the window did not show in Weston within $wait_limit s"
        sleep 0.05
    done
}

# Mouse actions at window coordinates, the window at origin.
point_in_window() { # X Y
    xdotool mousemove "$(( ${origin% *} + $1 ))" "$(( ${origin#* } + $2 ))"
}

stop_weston() {
    [ -z "$weston_pid" ] || kill "$weston_pid" 2>/dev/null || true
}

print_weston_log() {
    [ -s "$work/weston.log" ] || return 0
    echo "--- weston.log:" >&2
    cat "$work/weston.log" >&2
}
