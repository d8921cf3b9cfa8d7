#!/bin/bash
# What a screen reader reads over AT-SPI: every control named, with its role, the fields labelled
# by their captions; pressing the minimize hot spot's button minimizes, pressing the close one
# ends the program with status 0. Runs inside its own D-Bus session, where
# the accessibility bus starts on demand.
. "$(dirname "$0")/lib.sh"
probe=(/usr/bin/python3 "$2")

# Qt otherwise waits for the desktop to say that a screen reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

read_tree() {
    "${probe[@]}" "$app_pid" describe >"$work/tree.txt" 2>"$work/probe.log" ||
        fail "the AT-SPI probe could not read the program: $(cat "$work/probe.log" "$work/app.log")"
}

# Waits up to 30 s for the window manager to call the window iconic and hidden.
wait_minimized() {
    for _ in $(seq 300); do
        xprop -id "$window" WM_STATE _NET_WM_STATE >"$work/state.txt" 2>&1
        grep -q 'window state: Iconic' "$work/state.txt" &&
            grep -q '_NET_WM_STATE_HIDDEN' "$work/state.txt" && return 0
        sleep 0.1
    done
    fail "the window is not minimized: $(cat "$work/state.txt")"
}

start_display 1024x768
start_program
read_tree
cat >"$work/expected.txt" <<'EOF'
ROLE_APPLICATION 'quorvel'
  ROLE_FRAME 'quorvel'
    ROLE_IMAGE 'Quorvel 1.0'
    ROLE_LABEL 'Dec' label-for:Decimal
    ROLE_LABEL 'Hex' label-for:Hexadecimal
    ROLE_LABEL 'Bin' label-for:Binary
    ROLE_LABEL '$'
    ROLE_LABEL '%'
    ROLE_PUSH_BUTTON 'Get Down!'
    ROLE_PUSH_BUTTON 'Close Quorvel'
    ROLE_TEXT 'Decimal' labelled-by:Dec
    ROLE_TEXT 'Hexadecimal' labelled-by:Hex
    ROLE_TEXT 'Binary' labelled-by:Bin
EOF
diff -u "$work/expected.txt" "$work/tree.txt" >&2 || fail "the accessible tree differs (above)"

"${probe[@]}" "$app_pid" press 'Get Down!' || fail "pressing 'Get Down!' failed"
wait_minimized
xdotool windowactivate "$window"
wait_until_active

"${probe[@]}" "$app_pid" press 'Close Quorvel' || fail "pressing 'Close Quorvel' failed"
for _ in $(seq 6); do
    wait_exit
    [ "$exit_status" = running ] || break
done
expect_eq "exit status after pressing 'Close Quorvel'" "$exit_status" 0
echo PASS
