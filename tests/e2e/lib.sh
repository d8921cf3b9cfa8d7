# Shared steps of the end-to-end tests: a private X server with a window manager, the program
# started on it, and the ways a person would look at and drive the window.
set -eu

program=$1
work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
app_pid=""

cleanup() {
    for pid in $app_pid $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

expect_eq() { # what actual expected
    [ "$2" = "$3" ] || fail "$1: got '$2', expected '$3'"
}

# Starts Xvfb on a free display of the given size, and openbox on it.
start_display() { # WIDTHxHEIGHT
    mkfifo "$work/displayfd"
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$work/displayfd" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    read -r number <"$work/displayfd"
    export DISPLAY=":$number"
    openbox >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
        sleep 0.05
    done
    fail "openbox did not start"
}

# Starts the program and waits for its window; sets window to its X id.
start_program() {
    "$program" >"$work/app.log" 2>&1 &
    app_pid=$!
    window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1)
    [ -n "$window" ] || fail "no window appeared"
    wait_until_active
}

wait_until_active() {
    for _ in $(seq 100); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] && return 0
        sleep 0.05
    done
    fail "the window did not become active"
}

# The window's top-left corner on the screen, as "X Y".
window_origin() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}'
}

window_size() {
    xwininfo -id "$window" | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h}'
}

map_state() {
    xwininfo -id "$window" | awk '/Map State/ {print $NF}'
}

# Mouse actions at window coordinates.
click_at() { # X Y [BUTTON]
    set -- "$1" "$2" "${3:-1}"
    origin=$(window_origin)
    xdotool mousemove "$(( ${origin% *} + $1 ))" "$(( ${origin#* } + $2 ))" click "$3"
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
# X selection. The selection is emptied first, so an empty field reads as empty.
read_field() { # decimal|hex|binary
    printf '' | xclip -selection primary -i 2>/dev/null
    origin=$(window_origin)
    xdotool mousemove "$(( ${origin% *} + 100 ))" "$(( ${origin#* } + $(field_y "$1") ))" \
        click --repeat 3 --delay 60 1
    sleep 0.15
    xclip -selection primary -o 2>/dev/null || true
}

# Focuses a field by clicking at its end and selects its text, ready to be typed over.
select_field() { # decimal|hex|binary
    read_field "$1" >/dev/null
}

type_keys() {
    xdotool type --delay 40 "$1"
    sleep 0.15
}

press() {
    xdotool key --delay 40 "$@"
    sleep 0.15
}

# Runs a command every 50 ms, for up to 5 s, until it prints something; prints that.
poll_for() {
    for _ in $(seq 100); do
        found=$("$@")
        [ -n "$found" ] && echo "$found" && return 0
        sleep 0.05
    done
    return 0
}

# Waits up to 5 s for a window to be unmapped or gone.
wait_gone() { # WINDOW
    for _ in $(seq 100); do
        xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || return 0
        sleep 0.05
    done
}

# Waits for the program to end and sets exit_status to its status, or to "running".
wait_exit() {
    exit_status=running
    for _ in $(seq 100); do
        if ! kill -0 "$app_pid" 2>/dev/null; then
            exit_status=0
            wait "$app_pid" || exit_status=$?
            app_pid=""
            return 0
        fi
        sleep 0.05
    done
}

# The colour of a pixel of the window as seen on the screen, as RRGGBB.
pixel_at() { # X Y
    origin=$(window_origin)
    import -window root -crop "1x1+$(( ${origin% *} + $1 ))+$(( ${origin#* } + $2 ))" -depth 8 txt:- |
        sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr a-f A-F
}

# Waits up to 20 s for a visible window of the program beside its main window (a context menu);
# sets menu to its X id.
wait_for_menu() {
    menu=""
    for _ in $(seq 400); do
        menu=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx "$window" | head -n 1 || true)
        [ -n "$menu" ] && return 0
        sleep 0.05
    done
    fail "no context menu appeared"
}

# The program's resident memory, in KiB.
app_rss_kib() {
    awk '/^VmRSS:/ {print $2}' "/proc/$app_pid/status"
}

# Waits up to 20 s for a helper started in the background to print its first line; prints it.
first_line_of() { # FILE
    for _ in $(seq 400); do
        [ -s "$1" ] && head -n 1 "$1" && return 0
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
