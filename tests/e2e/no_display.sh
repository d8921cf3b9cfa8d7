#!/bin/bash
# With no display to show the window on, X11 or Wayland, the program says so in one line, with
# how to run it, and ends with status 1 instead of Qt's abort.
. "$(dirname "$0")/lib.sh"

expect_one_line_and_status_1() { # WHAT MUST-MENTION COMMAND...
    what=$1 mention=$2
    shift 2
    status=0
    timeout 30 "$@" >"$work/stdout" 2>"$work/stderr" || status=$?
    expect_eq "$what: exit status" "$status" 1
    expect_eq "$what: standard output" "$(cat "$work/stdout")" ""
    expect_eq "$what: lines on stderr" "$(wc -l <"$work/stderr")" 1
    grep -q -- "$mention" "$work/stderr" || fail "$what: '$mention' not in: $(cat "$work/stderr")"
    grep -q "xvfb-run" "$work/stderr" || fail "$what: no way to run it in: $(cat "$work/stderr")"
}

expect_one_line_and_status_1 "DISPLAY unset" "DISPLAY is not set" \
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program"
expect_one_line_and_status_1 "DISPLAY unset, xcb asked for" "DISPLAY is not set" \
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program"

number=200
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
    number=$(( number + 1 ))
done
expect_one_line_and_status_1 "no X server at :$number" ":$number" \
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$number" "$program"
# A Wayland session's name with no compositor behind it, and no X display.
expect_one_line_and_status_1 "a Wayland display leading nowhere" "quorvel-nowhere" \
    env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY=quorvel-nowhere \
    "$program"
expect_one_line_and_status_1 "Qt asked for Wayland, nothing there" "wayland-0" \
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$work" "$program"
echo PASS
