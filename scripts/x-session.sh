# A private X server and a window manager on it, for the run script, the end-to-end tests and the
# benchmarks. Source it (sh or bash) after setting x_session_dir to a folder of the caller's, which
# gets the logs; then call start_x_session for both, or start_x_server and, where a window manager
# is needed later, start_window_manager. Each waits for what it started, up to
# x_session_wait_limit seconds, and on failure prints why with the logs and returns non-zero. They
# set xvfb_pid and wm_pid; the caller ends them. x_session_window_manager, when set, is the command
# that start_x_session runs instead of start_window_manager, returning as that does.

# Long enough for a loaded two-core machine running the whole test suite at once.
x_session_wait_limit=${x_session_wait_limit:-30}
# What the failure line starts with.
x_session_prefix=${x_session_prefix:-$(basename "$0")}
xvfb_pid=""
wm_pid=""

print_x_session_logs() {
    for x_session_log in xvfb openbox; do
        [ -s "$x_session_dir/$x_session_log.log" ] || continue
        echo "--- $x_session_log.log:" >&2
        cat "$x_session_dir/$x_session_log.log" >&2
    done
}

x_session_failed() { # REASON
    echo "$x_session_prefix: $1" >&2
    print_x_session_logs
    return 1
}

# Runs a command every 50 ms until it succeeds; 1 after the wait limit, 2 as soon as the process
# watched has ended.
x_session_wait() { # PID COMMAND...
    x_session_pid=$1
    shift
    x_session_tries=$((x_session_wait_limit * 20))
    until "$@"; do
        kill -0 "$x_session_pid" 2>/dev/null || return 2
        x_session_tries=$((x_session_tries - 1))
        [ "$x_session_tries" -gt 0 ] || return 1
        sleep 0.05
    done
}

x_server_listening() {
    [ "$(wc -l <"$x_session_dir/display")" -gt 0 ]
}

# Starts Xvfb on a free display with one screen of the given size and depth, and any further
# Xvfb options; exports DISPLAY once the server listens. The server never resets: by default it
# resets whenever its last client leaves, which each probe of its readiness is, so the window
# manager would connect to a server between resets instead of the one the probe found ready.
start_x_server() { # WIDTHxHEIGHTxDEPTH [XVFB OPTIONS...]
    x_session_screen=$1
    shift
    : >"$x_session_dir/display"
    Xvfb -displayfd 3 -screen 0 "$x_session_screen" -nolisten tcp -noreset "$@" \
        3>"$x_session_dir/display" \
        >"$x_session_dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    # Xvfb writes its display number and a newline once it listens.
    x_session_status=0
    x_session_wait "$xvfb_pid" x_server_listening || x_session_status=$?
    case $x_session_status in
    0) ;;
    2) x_session_failed "Xvfb ended at its start"; return 1 ;;
    *) x_session_failed "Xvfb did not start within $x_session_wait_limit s"; return 1 ;;
    esac
    DISPLAY=":$(head -n 1 "$x_session_dir/display")"
    export DISPLAY
    # Clients that give up at once (openbox does) connect only once the server answers.
    x_session_wait "$xvfb_pid" x_server_answers ||
        { x_session_failed "Xvfb on $DISPLAY did not answer within $x_session_wait_limit s"; return 1; }
}

x_server_answers() {
    xprop -root -display "$DISPLAY" _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1
}

# What a client finds of the server at DISPLAY now, and who listens on its sockets, for a failure
# that a client saw.
x_server_state() {
    x_session_number=${DISPLAY#:}
    if x_server_answers; then
        printf 'the server on %s answers a new client' "$DISPLAY"
    else
        printf 'the server on %s answers no new client' "$DISPLAY"
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || printf ' (Xvfb has ended)'
    command -v ss >/dev/null 2>&1 &&
        printf '; listening on its sockets: %s' \
            "$(ss -xlp 2>/dev/null | grep "X11-unix/X$x_session_number " | tr -s ' ' | tr '\n' ';')"
    return 0
}

# openbox names itself on the root window before it manages windows; the work area comes with the
# last of its start-up properties.
window_manager_running() {
    x_session_props=$(xprop -root _NET_SUPPORTING_WM_CHECK _NET_WORKAREA 2>/dev/null) || return 1
    case $x_session_props in *"_NET_SUPPORTING_WM_CHECK(WINDOW): window id"*) ;; *) return 1 ;; esac
    case $x_session_props in *"_NET_WORKAREA(CARDINAL) ="*) ;; *) return 1 ;; esac
}

# Starts openbox on DISPLAY and waits until it manages the screen: a window mapped while the
# window manager is still starting can be lost. Returns 2 when openbox ended at its start.
start_window_manager() {
    openbox >"$x_session_dir/openbox.log" 2>&1 &
    wm_pid=$!
    x_session_status=0
    x_session_wait "$wm_pid" window_manager_running || x_session_status=$?
    case $x_session_status in
    0) return 0 ;;
    2) x_session_failed "openbox ended at its start; $(x_server_state)"; return 2 ;;
    *) x_session_failed "openbox did not start within $x_session_wait_limit s"; return 1 ;;
    esac
}

# Both of the above. Under a full test suite openbox now and then fails to open a display that
# has just answered, and then fails on it every time; the pair starts again, up to three times,
# with the failed server kept until then so that the new one takes another display.
start_x_session() { # WIDTHxHEIGHTxDEPTH [XVFB OPTIONS...]
    x_session_failed_servers=""
    x_session_result=1
    for x_session_try in 1 2 3; do
        start_x_server "$@" || break
        x_session_status=0
        ${x_session_window_manager:-start_window_manager} || x_session_status=$?
        if [ "$x_session_status" -eq 0 ]; then
            x_session_result=0
            break
        fi
        x_session_failed_servers="$x_session_failed_servers $xvfb_pid"
        xvfb_pid=""
        [ "$x_session_status" -eq 2 ] || break
        echo "$x_session_prefix: the X session did not start (try $x_session_try of 3)" >&2
    done
    for x_session_pid in $x_session_failed_servers; do
        kill "$x_session_pid" 2>/dev/null || true
        wait "$x_session_pid" 2>/dev/null || true
    done
    return "$x_session_result"
}
