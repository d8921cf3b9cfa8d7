#!/bin/sh
# Builds the program, a bare Qt window with three line edits (the floor) and the harnesses in
# Release, starts a private Xvfb and prints the median start-up time (from start to the map of the
# window) and memory once shown (VmRSS, RssAnon), interleaved, with the ratios to the floor: the
# bare window and the program on a plain session, the program under a German locale, and the
# program under the names of the common desktops (GNOME, XFCE, MATE and Cinnamon, whose name makes
# Qt reach for the GTK theme plugin, with and without a session bus; KDE Plasma). Then, with
# openbox on the same server, the program's wake-ups per 10 s after start, idle and minimized.
# Exits 1 when a goal is missed (start-up 1.1x, private memory 1.2x the floor).
# Needs the GTK theme plugin and dbus-daemon, which scripts/setup.sh installs.
# Usage: bench/run-startup-bench.sh [runs per program, default 20] [--no-idle]
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
runs=20
idle=yes
for arg in "$@"; do
    case "$arg" in
    --no-idle) idle=no ;;
    *) runs=$arg ;;
    esac
done

(cd "$root" && cmake --preset bench >/dev/null &&
    cmake --build --preset bench --target quorvel bare_window startup_bench idle_wakeups >/dev/null)

gtk_plugin="$(qtpaths6 --plugin-dir 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)/platformthemes/libqgtk3.so"
if [ ! -e "$gtk_plugin" ] || ! command -v dbus-daemon >/dev/null 2>&1; then
    echo "run-startup-bench: the desktop scenarios need qt6-gtk-platformtheme and dbus-daemon;" \
        "scripts/setup.sh installs them" >&2
    exit 1
fi

. "$root/bench/x-scratch.sh"
bus=""
bench_stop() { [ -z "$bus" ] || kill "$bus" 2>/dev/null || true; }

start_x_server 1024x768x24 -noreset
display=$DISPLAY

# A private session bus, as a desktop runs one; the scenarios "+bus" are given its address.
dbus-daemon --session --nofork --address="unix:path=$scratch/bus" >"$scratch/bus.log" 2>&1 &
bus=$!
tries=0
until [ -S "$scratch/bus" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$bus" 2>/dev/null; then
        echo "run-startup-bench: dbus-daemon did not start:" >&2
        cat "$scratch/bus.log" >&2
        exit 1
    fi
    sleep 0.1
done
with_bus="DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/bus"

quorvel="$build/app/quorvel"
scenarios="bare=$build/bench/startup/bare_window
quorvel=$quorvel
german=LANG=de_DE.UTF-8 $quorvel"
for desktop in GNOME XFCE MATE X-Cinnamon KDE; do
    name=$(echo "$desktop" | sed 's/^X-//' | tr 'A-Z' 'a-z')
    scenarios="$scenarios
$name=XDG_CURRENT_DESKTOP=$desktop $quorvel
$name+bus=XDG_CURRENT_DESKTOP=$desktop $with_bus $quorvel"
done

# No window manager: the program's own window is the one the server maps. Every program starts
# on a plain session; the floor is the bare window there.
status=0
old_ifs=$IFS
IFS='
'
# shellcheck disable=SC2086
"$build/bench/startup/startup_bench" "$display" "$runs" $scenarios || status=$?
IFS=$old_ifs

if [ "$idle" = yes ]; then
    # Minimizing needs a window manager.
    start_window_manager
    "$build/bench/startup/idle_wakeups" "$display" "$build/app/quorvel" || status=1
fi
exit "$status"
