# Shared steps of the end-to-end tests: a private X server with a window manager, the program
# started on it, and the ways a person would look at and drive the window.
set -eu

program=$1
work=$(mktemp -d)
app_pid=""

# The window manager is ended at once: fluxbox now and then hangs in its handler of SIGTERM and
# would stay behind.
cleanup() {
    for pid in $app_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
    done
    [ -z "$wm_pid" ] || kill -KILL "$wm_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The logs that explain a failure: the X server's, the window manager's and the program's.
print_logs() {
    for log in xvfb "$wm_name" app; do
        [ -s "$work/$log.log" ] || continue
        echo "--- $log.log:" >&2
        cat "$work/$log.log" >&2
    done
}

fail() {
    echo "FAIL: $*" >&2
    print_logs
    exit 1
}

expect_eq() { # what actual expected
    [ "$2" = "$3" ] || fail "$1: got '$2', expected '$3'"
}

# How long any wait lasts at most, in seconds: long enough for a loaded two-core machine running
# the whole suite at once.
wait_limit=${QUORVEL_E2E_WAIT_LIMIT:-30}

# The X server and the window manager: xvfb_pid, wm_pid, their logs in the work folder.
x_session_dir=$work
x_session_wait_limit=$wait_limit
x_session_prefix=FAIL
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x-session.sh"
wm_name=${QUORVEL_E2E_WM:-openbox}
. "$(dirname "${BASH_SOURCE[0]}")/window_managers.sh"

# Runs a command every 50 ms until it succeeds; fails after the wait limit.
wait_for() { # COMMAND...
    deadline=$(( SECONDS + wait_limit ))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

running() { # PID
    kill -0 "$1" 2>/dev/null
}

# Starts Xvfb on a free display of the given size, and openbox on it, or the window manager that
# QUORVEL_E2E_WM names (window_managers.sh).
start_display() { # WIDTHxHEIGHT
    if [ "$wm_name" = openbox ]; then
        start_x_session "${1}x24" || exit 1
    else
        x_session_window_manager="start_named_window_manager $wm_name"
        start_x_session "${1}x24" || exit 1
    fi
}

# Ends the window manager and the X server that start_display started, so that another display
# can start.
stop_display() {
    [ -z "$wm_pid" ] || kill -KILL "$wm_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    wait $wm_pid $xvfb_pid 2>/dev/null || true
    wm_pid="" xvfb_pid=""
}

program_window() {
    running "$app_pid" || fail "the program ended before its window appeared"
    window=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n 1)
    [ -n "$window" ]
}

# Starts the program and waits for its window; sets window to its X id.
start_program() {
    "$program" >"$work/app.log" 2>&1 &
    app_pid=$!
    wait_for program_window || fail "no window appeared within $wait_limit s; the program's windows:
$(for id in $(xdotool search --pid "$app_pid" 2>/dev/null); do xwininfo -id "$id" | grep -E 'id:|Map State'; done)"
    wait_until_active
}

window_active() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]
}

wait_until_active() {
    wait_for window_active || fail "the window did not become active within $wait_limit s"
}

# The window's top-left corner on the screen, as "X Y".
window_origin() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}'
}

origin_is() { # X Y
    [ "$(window_origin)" = "$1 $2" ]
}

window_size() {
    xwininfo -id "$window" | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h}'
}

map_state() {
    xwininfo -id "$window" | awk '/Map State/ {print $NF}'
}

minimized() {
    [ "$(map_state)" = IsUnMapped ]
}

# Waits until the program has handled the input sent to it so far (see XPing.cpp).
x_ping=${QUORVEL_X_PING:-$(dirname "$program")/../tests/e2e/quorvel_x_ping}
settle() {
    [ -x "$x_ping" ] || fail "no $x_ping: build the tests first"
    "$x_ping" "$window" "$wait_limit" || fail "the program did not answer within $wait_limit s"
}

# Mouse actions at window coordinates.
click_at() { # X Y [BUTTON]
    set -- "$1" "$2" "${3:-1}"
    origin=$(window_origin)
    xdotool mousemove "$(( ${origin% *} + $1 ))" "$(( ${origin#* } + $2 ))" click "$3"
    settle
    sleep 0.1
}

# Where a person clicks to reach each field.
field_y() {
    case $1 in
    decimal) echo 34 ;;
    hex) echo 58 ;;
    binary) echo 82 ;;
    esac
}

# A field's text, read as a person could: select it all with a triple click and read the
# X selection. The selection is emptied first, so an empty field reads as empty. The xclip that
# keeps the empty selection lives on until another client takes it (none does when the field is
# empty): it must not hold the caller's output open.
read_field() { # decimal|hex|binary
    printf '' | xclip -selection primary -i >/dev/null 2>&1
    origin=$(window_origin)
    xdotool mousemove "$(( ${origin% *} + 100 ))" "$(( ${origin#* } + $(field_y "$1") ))" \
        click --repeat 3 --delay 60 1
    settle
    timeout "$wait_limit" xclip -selection primary -o 2>/dev/null || true
}

# Focuses a field and selects its whole text with a triple click, ready to be typed over.
select_field() { # decimal|hex|binary
    read_field "$1" >/dev/null
}

# The pauses after input leave the window manager time to act on what the program asked of it.
type_keys() {
    xdotool type --delay 40 "$1"
    settle
    sleep 0.15
}

press() {
    xdotool key --delay 40 "$@"
    settle
    sleep 0.15
}

# Runs a command every 50 ms, up to the wait limit, until it prints something; prints that.
poll_for() {
    deadline=$(( SECONDS + wait_limit ))
    while [ "$SECONDS" -lt "$deadline" ]; do
        found=$("$@")
        [ -n "$found" ] && echo "$found" && return 0
        sleep 0.05
    done
    return 0
}

not_viewable() { # WINDOW
    ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable
}

# Waits, up to the wait limit, for a window to be unmapped or gone; fails if it still shows.
wait_gone() { # WINDOW [WHAT]
    wait_for not_viewable "$1" || fail "${2:-window $1} still shows after $wait_limit s"
}

program_ended() {
    ! running "$app_pid"
}

# Waits, up to the wait limit, for the program to end and sets exit_status to its status, or to
# "running".
wait_exit() {
    exit_status=running
    wait_for program_ended || return 0
    exit_status=0
    wait "$app_pid" || exit_status=$?
    app_pid=""
}

# The colour of a pixel of the window as seen on the screen, as RRGGBB.
pixel_at() { # X Y
    origin=$(window_origin)
    import -window root -crop "1x1+$(( ${origin% *} + $1 ))+$(( ${origin#* } + $2 ))" -depth 8 txt:- |
        sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr a-f A-F
}

# How many pixels differ between two pictures of the same size. ImageMagick 7 follows the count
# with its share of the picture in brackets, "0 (0)"; 6 prints the count alone.
pixels_differing() { # PICTURE PICTURE
    compare_report=$(compare -metric AE "$1" "$2" null: 2>&1) || true
    echo "${compare_report%% *}"
}

# Starts Xvfb alone, with no window manager, on a free display of the given size and colour depth.
start_bare_display() { # WIDTHxHEIGHT DEPTH
    start_x_server "${1}x${2}" || exit 1
}

# The program's output since the given line count of its log (see start_program).
log_since() { # LINES
    tail -n "+$(( $1 + 1 ))" "$work/app.log"
}

# Makes program a script that runs the real program with the given redirections or arguments;
# exec keeps the process id, so the window is found by it as before.
wrap_program() { # WORDS... (shell text after the program's path)
    printf '#!/bin/sh\nexec "%s" %s\n' "$program" "$*" >"$work/wrapped-program"
    chmod +x "$work/wrapped-program"
    program=$work/wrapped-program
}

# The first of the program's visible windows besides the main one: a menu, a message box.
other_window() {
    xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx "$window" | head -n 1 || true
}

# Waits for a visible window of the program beside its main window (a context menu); sets menu
# to its X id.
wait_for_menu() {
    menu=$(poll_for other_window)
    [ -n "$menu" ] || fail "no context menu appeared"
}

# The program's resident memory, in KiB.
app_rss_kib() {
    awk '/^VmRSS:/ {print $2}' "/proc/$app_pid/status"
}

# Pastes 12a, which is no number, into the decimal field; sets box to the error box it raises.
open_error_box() {
    printf 12a | xclip -selection clipboard -i 2>/dev/null
    select_field decimal
    press shift+Insert
    box=$(poll_for other_window)
    [ -n "$box" ] || fail "no error box appeared"
}

# The error box of that paste has the title as its caption and closes on OK (Return), and the
# field keeps the rejected text.
expect_error_box_for_a_bad_paste() {
    open_error_box
    expect_eq "error box caption" "$(xdotool getwindowname "$box")" "$(basename "$program")"
    xdotool windowactivate --sync "$box" 2>/dev/null || true
    press Return
    wait_gone "$box" "the error box after OK"
    expect_eq "decimal keeps the rejected text" "$(read_field decimal)" "12a"
}

# Starts a selection owner (a helper that prints "owner" once it holds its selections) in the
# background and waits, up to the wait limit, for that line; sets owner_pid. Each owner writes to
# files of its own: an earlier one, still on its way out, cannot be read as this one's answer.
owners_started=0
start_owner() { # WHAT COMMAND...
    owner_what=$1
    shift
    owners_started=$((owners_started + 1))
    owner_out=$work/owner-$owners_started.out
    "$@" >"$owner_out" 2>"$owner_out.err" &
    owner_pid=$!
    deadline=$(( SECONDS + wait_limit ))
    until [ "$(head -n 1 "$owner_out")" = owner ]; do
        running "$owner_pid" && [ "$SECONDS" -lt "$deadline" ] ||
            fail "$owner_what did not claim its selection: $(cat "$owner_out" "$owner_out.err")"
        sleep 0.05
    done
}

# Reads a field until it shows the expected text, for up to about 20 s (a paste arrives when its
# owner answers); fails with what it showed last.
expect_field() { # WHAT FIELD EXPECTED
    for _ in $(seq 60); do
        shown=$(read_field "$2")
        [ "$shown" = "$3" ] && return 0
    done
    fail "$1: got '$shown', expected '$3'"
}

# The program's visible tip with this text: a tip's window is named after its text.
tip_window() { # TEXT
    for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
        [ "$id" != "$window" ] && [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] &&
            echo "$id" && return 0
    done
    return 0
}
