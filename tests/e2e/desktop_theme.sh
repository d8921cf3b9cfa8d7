#!/bin/bash
# Under a desktop's name Qt would load that desktop's theme plugin (GTK for GNOME and its kin);
# the skinned window starts without it, with or without a session bus, while a theme the user
# names in QT_QPA_PLATFORMTHEME is still loaded. A named theme that is not installed (one set for
# every program of a session, say) does not bring the desktop's back. Either way the context menu
# opens and closes.
# Usage: desktop_theme.sh PROGRAM DESKTOP THEME|none loads|skips [bus]
if [ "${5:-}" = bus ] && [ -z "${QUORVEL_E2E_SESSION_BUS:-}" ]; then
    QUORVEL_E2E_SESSION_BUS=1 exec "$(dirname "$0")/private_session_bus.sh" bash "$0" "$@"
fi
. "$(dirname "$0")/lib.sh"

desktop=$2
theme=$3
expected=$4
export XDG_CURRENT_DESKTOP=$desktop
if [ "$theme" = none ]; then
    unset QT_QPA_PLATFORMTHEME
else
    export QT_QPA_PLATFORMTHEME=$theme
fi
[ "${5:-}" = bus ] || unset DBUS_SESSION_BUS_ADDRESS

plugin="$(qtpaths6 --plugin-dir)/platformthemes/libqgtk3.so"
[ -e "$plugin" ] || fail "the GTK theme plugin is not installed (qt6-gtk-platformtheme, scripts/setup.sh)"

start_display 1024x768
start_program
if grep -q libqgtk3.so "/proc/$app_pid/maps"; then
    loaded=loads
else
    loaded=skips
fi
expect_eq "GTK theme plugin under $desktop with theme '$theme'" "$loaded" "$expected"

click_at 100 "$(field_y decimal)" 3
menu=$(poll_for other_window)
[ -n "$menu" ] || { cat "$work/app.log" >&2; fail "no context menu appeared"; }
press Escape
wait_gone "$menu" "the menu after Escape"
echo PASS
