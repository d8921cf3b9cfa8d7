# The window managers that people run and that treat the window each in its own way: how each
# starts on the private X server, and how to tell that it manages the screen. Sourced by lib.sh,
# after x-session.sh. Each starts as a new user's would, with its own defaults: HOME is a folder
# of the test's own, so nothing of the user's settings is read or written. Those that keep their
# settings behind D-Bus (xfwm4, mutter, kwin_x11) need the test to run in a session bus of its
# own (private_session_bus.sh).

window_managers="openbox xfwm4 mutter kwin fluxbox icewm"

# The root window property that each writes last while it starts, once it manages windows.
window_manager_ready_property() { # NAME
    case $1 in
    kwin) echo _NET_SUPPORTED ;;
    *) echo _NET_WORKAREA ;;
    esac
}

window_manager_program() { # NAME
    case $1 in
    kwin) echo kwin_x11 ;;
    *) echo "$1" ;;
    esac
}

# Becomes the window manager, so that its process is the one to end.
run_window_manager() { # NAME
    case $1 in
    openbox) exec openbox ;;
    xfwm4) exec xfwm4 --compositor=off ;;
    mutter) exec mutter --x11 ;;
    # Compositing changes nothing here and would load a 2-core machine.
    kwin) KWIN_COMPOSE=N exec kwin_x11 ;;
    # No wallpaper: its helper shows an error box, which takes the focus, when it cannot set one.
    fluxbox)
        mkdir -p "$HOME/.fluxbox"
        printf 'background: none\n' >"$HOME/.fluxbox/overlay"
        printf 'session.styleOverlay: %s\n' "$HOME/.fluxbox/overlay" >"$HOME/.fluxbox/init"
        exec fluxbox -rc "$HOME/.fluxbox/init"
        ;;
    icewm) exec icewm ;;
    esac
}

window_manager_manages() { # NAME
    wm_props=$(xprop -root _NET_SUPPORTING_WM_CHECK "$(window_manager_ready_property "$1")" \
        2>/dev/null) || return 1
    case $wm_props in *"_NET_SUPPORTING_WM_CHECK(WINDOW): window id"*) ;; *) return 1 ;; esac
    case $wm_props in *"not found"*) return 1 ;; esac
}

# Starts the named window manager on DISPLAY and waits until it manages the screen; sets wm_pid
# and wm_name. Its log, kept across restarts, is NAME.log in the work folder. Returns as
# start_window_manager does: 2 when it ended at its start (a display that has just answered may
# still refuse it), 1 when it did not start in time.
start_named_window_manager() { # NAME
    case " $window_managers " in *" $1 "*) ;; *) fail "no window manager named '$1'" ;; esac
    wm_name=$1
    export HOME="$work/home"
    mkdir -p "$HOME"
    # Services that the bus starts for it (kwin's shortcuts) need the display.
    if [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
        dbus-update-activation-environment DISPLAY HOME
    fi
    command -v "$(window_manager_program "$1")" >/dev/null ||
        fail "$1 is not installed (scripts/setup.sh window-managers)"
    run_window_manager "$1" >>"$work/$1.log" 2>&1 &
    wm_pid=$!
    x_session_status=0
    x_session_wait "$wm_pid" window_manager_manages "$1" || x_session_status=$?
    case $x_session_status in
    0) return 0 ;;
    2) x_session_failed "$1 ended at its start: $(cat "$work/$1.log")"; return 2 ;;
    *) x_session_failed "$1 did not start within $wait_limit s: $(cat "$work/$1.log")"; return 1 ;;
    esac
}

window_manager_ended() {
    ! kill -0 "$wm_pid" 2>/dev/null
}

# Asks the window manager to end, and ends it when it has not within the wait limit: fluxbox now
# and then hangs in its handler of SIGTERM.
stop_window_manager() {
    kill "$wm_pid"
    wait_for window_manager_ended || kill -KILL "$wm_pid"
    wait "$wm_pid" 2>/dev/null || true
}

# Ends the window manager and starts it again, as a user does after changing its settings. What
# the first one left on the root window goes, so that the wait is for the second one.
restart_window_manager() {
    stop_window_manager
    wm_pid=""
    for property in _NET_SUPPORTING_WM_CHECK _NET_CLIENT_LIST \
        "$(window_manager_ready_property "$wm_name")"; do
        xprop -root -remove "$property"
    done
    start_named_window_manager "$wm_name" || exit 1
}
