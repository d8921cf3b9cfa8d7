#!/bin/bash
# The field's context menu speaks the user's language through Qt's catalogues. Under a German
# locale its accelerators are the German ones and live: K, for "&Kopieren", copies the selection.
# Under English the same key matches no item, and nothing is copied. The program's own texts stay
# as they are: the error box's caption is still the title, whatever the language.
# Usage: context_menu_language.sh PROGRAM LOCALE copies|ignores
. "$(dirname "$0")/lib.sh"

locale=$2
expected=$3
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=$locale

clipboard_is() { # TEXT: prints it once the clipboard holds it
    [ "$(xclip -selection clipboard -o 2>/dev/null)" = "$1" ] && echo "$1"
    return 0
}

explain() {
    echo "--- program log:" >&2
    cat "$work/app.log" >&2
}
trap 'status=$?; [ "$status" -eq 0 ] || explain; cleanup' EXIT

start_display 1024x768
start_program
type_keys 5
printf 'left alone' | xclip -selection clipboard -i
select_field decimal
click_at 100 "$(field_y decimal)" 3
menu=$(poll_for other_window)
[ -n "$menu" ] || fail "no context menu appeared under LANG=$locale"
# The popup grabs the keyboard as it maps; give the grab a moment on a loaded machine.
sleep 0.3
press k

case $expected in
copies)
    wait_gone "$menu" "the menu after K under LANG=$locale"
    expect_eq "clipboard after K (Kopieren)" "$(poll_for clipboard_is 5)" 5
    expect_eq "decimal after K in the menu" "$(read_field decimal)" 5
    expect_error_box_for_a_bad_paste
    ;;
ignores)
    # Nothing to wait for: the menu takes the key and stays.
    sleep 1
    not_viewable "$menu" && fail "K closed the menu under LANG=$locale"
    expect_eq "clipboard after K" "$(xclip -selection clipboard -o 2>/dev/null)" "left alone"
    press Escape
    wait_gone "$menu" "the menu after Escape"
    ;;
esac
echo PASS
