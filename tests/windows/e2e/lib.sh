# The end-to-end steps of tests/e2e/lib.sh, for quorvel.exe under Wine: the program runs through
# the build's Wine launcher on the test's own X server with openbox. The tests share one Wine
# prefix, one test at a time: each ends the prefix's wineserver first and last, so that Wine's
# desktop services start on this test's display. Wine keeps the X CLIPBOARD in step with the
# Windows clipboard, and Windows has no PRIMARY selection: a field is read by its context menu's
# Copy.
#   <test>.sh <wine launcher> <quorvel.exe>
wine_run=$1
exe=$2
shift 2
export QUORVEL_WINEPREFIX=${QUORVEL_WINEPREFIX:-$(dirname "$wine_run")/wine-e2e}
export WINEPREFIX=$QUORVEL_WINEPREFIX
end_wine() {
    [ -d "$WINEPREFIX" ] || return 0
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
}
end_wine
mkdir -p "$(dirname "$wine_run")/wine-e2e-run"
launcher=$(mktemp "$(dirname "$wine_run")/wine-e2e-run/quorvel.XXXXXX")
printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "$wine_run" "$exe" >"$launcher"
chmod +x "$launcher"
set -- "$launcher" "$@"
. "$(dirname "${BASH_SOURCE[0]}")/../../e2e/lib.sh"

wine_cleanup() {
    cleanup
    rm -f "$launcher"
    end_wine
}
trap wine_cleanup EXIT

program_window() {
    running "$app_pid" || fail "the program ended before its window appeared"
    window=$(xdotool search --onlyvisible --pid "$app_pid" --name '^quorvel$' 2>/dev/null | head -n 1)
    [ -n "$window" ]
}

# Wine answers the window manager's ping only for windows the manager decorates, and this one it
# does not: the input is given a moment, and what is read afterwards waits for its own event.
settle() {
    sleep 0.2
}

# Restores the minimized window as a taskbar does, by asking the window manager to activate it.
# Wine 10 gets the manager's focus offer while the window is still minimized and refuses it
# (Wine 8 restored first), so the window shows unfocused; a user then clicks its entry once more,
# and so does this, every half second until the window is active.
restore_from_taskbar() {
    xdotool windowactivate "$window"
    wait_for viewable "$window" || fail "the window did not show again after its restore"
    wait_for activated_again || fail "the window did not become active within $wait_limit s"
}

activated_again() {
    window_active && return 0
    sleep 0.5
    window_active || xdotool windowactivate "$window"
    window_active
}

viewable() { # WINDOW
    xwininfo -id "$1" 2>/dev/null | grep -q IsViewable
}

clipboard_text() {
    timeout 2 xclip -selection clipboard -o 2>/dev/null || true
}

# Copy from the field's context menu: a triple click selects the whole text, C is Copy's key. No
# test reads an empty field, so the copy has arrived once the clipboard holds text.
read_field() { # decimal|hex|binary
    printf '' | xclip -selection clipboard -i >/dev/null 2>&1
    origin=$(window_origin)
    xdotool mousemove "$(( ${origin% *} + 100 ))" "$(( ${origin#* } + $(field_y "$1") ))" \
        click --repeat 3 --delay 60 1 click 3
    settle
    menu=$(poll_for first_other_window)
    [ -n "$menu" ] || fail "no context menu on the $1 field"
    xdotool key c
    wait_gone "$menu" "the context menu"
    poll_for clipboard_text
}

# The first of the program's visible windows besides the form: its menu, its message box.
first_other_window() {
    for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
        [ "$id" = "$window" ] || { echo "$id"; return 0; }
    done
}
