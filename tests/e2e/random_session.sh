#!/bin/bash
# A long random session: a seeded stream of real input (keys of every kind, caret keys, Tab and
# Shift+Tab, pastes by the context menu and Shift+Insert, clicks, minimize and restore, error boxes
# closed with OK) drives the program, and the same stream the window-less model. At every check the
# three texts read back from the screen, and the number of error boxes seen, must equal the
# model's, and each error box must show the model's message. QUORVEL_SEED picks another stream or
# replays a failed one (the default keeps every run of the suite alike); QUORVEL_RANDOM_EVENTS sets
# its length.
# The error boxes' messages are read as a screen reader reads them, on the accessibility bus of a
# D-Bus session of the test's own.
if [ -z "${QUORVEL_E2E_SESSION_BUS:-}" ]; then
    QUORVEL_E2E_SESSION_BUS=1 exec "$(dirname "$0")/private_session_bus.sh" bash "$0" "$@"
fi
. "$(dirname "$0")/lib.sh"
events_tool=$2
replay_tool=$3

seed=${QUORVEL_SEED:-902849}
count=${QUORVEL_RANDOM_EVENTS:-400}
echo "random session: seed $seed, $count events (replay with QUORVEL_SEED=$seed)"

"$events_tool" "$seed" "$count" >"$work/events"
"$replay_tool" <"$work/events" >"$work/expected" || fail "the model cannot take the stream (seed $seed)"
"$replay_tool" --messages <"$work/events" >"$work/messages" || fail "the model cannot take the stream (seed $seed)"

start_display 1024x768
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null || fail "no accessibility bus"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program

line_number=0
boxes_seen=0
pending_keys=()
last_click=""

# Bytes to and from lower-case hex, as the model writes texts.
to_hex() { od -An -tx1 -v | tr -d ' \n'; }
from_hex() { printf "$(printf '%s' "$1" | sed 's/../\\x&/g')"; }

session_fail() {
    echo "events up to the failure:" >&2
    head -n "$line_number" "$work/events" | tail -n 30 >&2
    fail "$* (event $line_number; replay with QUORVEL_SEED=$seed QUORVEL_RANDOM_EVENTS=$count)"
}

flush_keys() {
    [ ${#pending_keys[@]} -eq 0 ] && return 0
    xdotool key --delay 15 "${pending_keys[@]}"
    pending_keys=()
}

# A second click at the same point soon after the first would be a double click.
click_once_at() { # X Y [BUTTON]
    if [ "$last_click" = "$1 $2" ]; then
        sleep 0.6
    fi
    last_click="$1 $2"
    click_at "$@"
}

# The program's visible windows besides the main window: the error box is managed by the window
# manager, the context menu (like a tooltip) is not, and is the size of a menu.
other_windows() {
    for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
        [ "$id" = "$window" ] || echo "$id"
    done
}

error_box() {
    for id in $(other_windows); do
        xwininfo -id "$id" 2>/dev/null | grep -q "Override Redirect State: no" && echo "$id" && return 0
    done
    return 0
}

popup_menu() {
    for id in $(other_windows); do
        xwininfo -id "$id" 2>/dev/null |
            awk '/Height:/ {h=$NF} /Override Redirect State: yes/ {o=1} END {exit !(o && h > 60)}' &&
            echo "$id" && return 0
    done
    return 0
}

dismiss_box() {
    box=$(poll_for error_box)
    [ -n "$box" ] || session_fail "the model raised an error box that the program did not show"
    boxes_seen=$(( boxes_seen + 1 ))
    compare_message
    xdotool windowactivate --sync "$box" 2>/dev/null || true
    xdotool key Return
    wait_for not_viewable "$box" || session_fail "the error box did not close on Return"
    wait_until_active
}

# The box shows the model's message with a full stop after a last character above the full stop.
# The accessibility bus carries a text up to a null character only.
compare_message() {
    read -r want <&5 || session_fail "the program showed more error boxes than the model raised"
    [ "$want" = - ] && want=""
    if [ -n "$want" ] && (( 16#${want: -2} > 16#2e )); then
        want="${want}2e"
    fi
    want=$(awk '{
        for (i = 1; i <= length($0); i += 2) {
            if (substr($0, i, 2) == "00") break
            out = out substr($0, i, 2)
        }
        print out
    }' <<<"$want")
    shown=$(/usr/bin/python3 "$(dirname "$0")/box_message.py" "$app_pid" 2>"$work/box_message.log") ||
        session_fail "the error box's message cannot be read: $(cat "$work/box_message.log")"
    [ "$shown" = - ] && shown=""
    [ "$shown" = "$want" ] ||
        session_fail "error box $boxes_seen: program '$(from_hex "$shown")', model '$(from_hex "$want")'"
}

paste_text() { # menu|shift-insert UTF8HEX
    from_hex "$2" | xclip -selection clipboard -i 2>/dev/null
    if [ "$1" = shift-insert ]; then
        xdotool key shift+Insert
        return 0
    fi
    # The context menu of the focused field; right-clicking it moves neither caret nor selection.
    field=$(focused_field)
    click_once_at 120 "$(field_y "$field")" 3
    menu=$(poll_for popup_menu)
    [ -n "$menu" ] || session_fail "no context menu appeared"
    xdotool key p
    wait_for not_viewable "$menu" || session_fail "the context menu did not close on P"
}

# The field that the model says has the focus, from the replay of the stream so far.
focused_field() {
    head -n "$line_number" "$work/events" | "$replay_tool" --focus
}

check() {
    sleep 0.2
    [ -z "$(error_box)" ] || {
        boxes_seen=$(( boxes_seen + 1 ))
        session_fail "the program shows an error box that the model did not raise"
    }
    read -r expected_line <&4 || session_fail "the model has no check here"
    read -r _ want_decimal want_hex want_binary want_boxes <<<"$expected_line"
    for field in decimal hex binary; do
        got=$(read_field "$field" | to_hex)
        [ -n "$got" ] || got=-
        want_var="want_$field"
        if [ "$got" != "${!want_var}" ]; then
            session_fail "$field field: program '$(from_hex "$got")', model '$(from_hex "${!want_var}")'"
        fi
    done
    [ "$boxes_seen" = "$want_boxes" ] || session_fail "error boxes: program $boxes_seen, model $want_boxes"
    checks=$(( ${checks:-0} + 1 ))
}

exec 4<"$work/expected" 5<"$work/messages"
started=$(date +%s)
while read -r kind a b c; do
    line_number=$(( line_number + 1 ))
    case $kind in
    key) pending_keys+=("$a") ;;
    edit) pending_keys+=("$a") ;;
    tab) pending_keys+=(Tab) ;;
    backtab) pending_keys+=(shift+Tab) ;;
    *)
        flush_keys
        case $kind in
        paste) paste_text "$a" "$b" ;;
        click) click_once_at "$b" "$(field_y "$a")" ;;
        nothing) click_once_at "$a" "$b" ;;
        minimize)
            if [ "$a" = ctrl ]; then
                xdotool key Control_L
            else
                click_once_at "$b" "$c"
            fi
            wait_for minimized || session_fail "the window did not minimize"
            ;;
        restore)
            xdotool windowactivate "$window"
            wait_until_active
            ;;
        dismiss) dismiss_box ;;
        check) check ;;
        *) session_fail "unknown event $kind" ;;
        esac
        ;;
    esac
done <"$work/events"
flush_keys

kill -0 "$app_pid" 2>/dev/null || fail "the program is gone after the session (seed $seed)"
select_field hex
type_keys 1F
expect_eq "the program answers after the session" "$(read_field decimal)" "31"
echo "random session: $line_number events, $checks checks, $boxes_seen error boxes, $(( $(date +%s) - started )) s"
echo PASS
