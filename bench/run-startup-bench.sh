#!/bin/sh
# Builds the program, a bare Qt window with three line edits (the floor) and the harnesses in
# Release, starts a private Xvfb and measures, interleaved, the start-up time (from start to the
# map of the window) and memory once shown (VmRSS, RssAnon) of the program on a plain session,
# under a German locale and under the names of the common desktops (GNOME, XFCE, MATE and
# Cinnamon, whose name makes Qt reach for the GTK theme plugin; KDE Plasma), each without and with
# a session bus address. Each is compared run by run with the floor of the same session: the bare
# window without an address (libdbus then runs dbus-launch, which finds or starts a bus recorded
# on the display), or with the same address. Reports the median ratio with its quartiles and a
# note of the system and Qt it ran on. Then, with openbox on the same server, the program's
# wake-ups per 10 s after start, idle and minimized. With --windows, the Windows program under
# Wine beside the same floor built the same way for Windows (scripts/windows.sh builds both, into
# build-windows), interleaved, on the same server, with one wineserver kept for all runs.
# Exits 1 when a goal is missed (start-up 0.9x, on Windows 1.0x, private memory 1.0x the floor).
# Needs the GTK theme plugin, dbus-daemon and dbus-launch, which scripts/setup.sh installs.
# Usage: bench/run-startup-bench.sh [runs per program, default 30] [--no-idle] [--windows]
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
runs=30
idle=yes
windows=no
for arg in "$@"; do
    case "$arg" in
    --no-idle) idle=no ;;
    --windows) windows=yes ;;
    *) runs=$arg ;;
    esac
done

(cd "$root" && cmake --preset bench >/dev/null &&
    cmake --build --preset bench --target quorvel bare_window startup_bench idle_wakeups >/dev/null)

gtk_plugin="$(qtpaths6 --plugin-dir 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)/platformthemes/libqgtk3.so"
if [ ! -e "$gtk_plugin" ] || ! command -v dbus-daemon >/dev/null 2>&1 ||
    ! command -v dbus-launch >/dev/null 2>&1; then
    echo "run-startup-bench: the scenarios need qt6-gtk-platformtheme, dbus-daemon and" \
        "dbus-launch (dbus-x11); scripts/setup.sh installs them" >&2
    exit 1
fi
[ "$runs" -ge 30 ] || echo "run-startup-bench: $runs runs are too few for a stable median;" \
    "30 or more give one" >&2

# The system and the Qt that the program runs on, by the Qt Core library it loads.
qt_core=$(ldd "$build/app/quorvel" | awk '/libQt6Core/ {print $3}')
qt_version=$(basename "$(readlink -f "$qt_core")" | sed 's/^libQt6Core\.so\.//')
. /etc/os-release
release="$PRETTY_NAME, Qt $qt_version"

. "$root/bench/x-scratch.sh"
bus=""
wine_prefix=""
bench_stop() {
    [ -z "$bus" ] || kill "$bus" 2>/dev/null || true
    [ -z "$wine_prefix" ] || WINEPREFIX=$wine_prefix wineserver -k 2>/dev/null || true
}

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
bare="$build/bench/startup/bare_window"
scenarios="bare=$bare
bare+bus=$with_bus $bare"
for scenario in quorvel german=LANG=de_DE.UTF-8 GNOME XFCE MATE X-Cinnamon KDE; do
    case $scenario in
    quorvel) name=quorvel variables="" ;;
    *=*) name=${scenario%%=*} variables="${scenario#*=} " ;;
    *)
        name=$(echo "$scenario" | sed 's/^X-//' | tr 'A-Z' 'a-z')
        variables="XDG_CURRENT_DESKTOP=$scenario "
        ;;
    esac
    scenarios="$scenarios
$name/bare=$variables$quorvel
$name+bus/bare+bus=$variables$with_bus $quorvel"
done

# No window manager: the program's own window is the one the server maps. Every program starts
# on a plain session with the scratch runtime folder, which holds no bus.
status=0
old_ifs=$IFS
IFS='
'
# shellcheck disable=SC2086
"$build/bench/startup/startup_bench" --release "$release" "$display" "$runs" $scenarios || status=$?
IFS=$old_ifs

if [ "$windows" = yes ]; then
    windows_build="$root/build-windows"
    "$root/scripts/windows.sh" "$windows_build" >"$scratch/windows-build.log" 2>&1 || {
        cat "$scratch/windows-build.log" >&2
        exit 1
    }
    wine_prefix="$scratch/wine"
    export QUORVEL_WINEPREFIX="$wine_prefix"
    for program in quorvel bare_window; do
        printf '#!/bin/sh\nexec "%s" "%s"\n' "$windows_build/build/wine-run.sh" \
            "$windows_build/build/$program.exe" >"$scratch/$program-wine"
        chmod +x "$scratch/$program-wine"
    done
    # The prefix made and the wineserver up before the first measured run.
    DISPLAY=$display "$windows_build/build/wine-run.sh" cmd /c exit >/dev/null 2>&1
    qt_mingw_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
    IFS='
'
    # shellcheck disable=SC2086
    wine_version=$(wine --version 2>/dev/null)
    "$build/bench/startup/startup_bench" \
        --release "$PRETTY_NAME, $wine_version, Qt $qt_mingw_version for MinGW-w64" \
        --startup-goal 1.0 "$display" "$runs" "bare-wine=$scratch/bare_window-wine" \
        "quorvel-wine/bare-wine=$scratch/quorvel-wine" || status=$?
    IFS=$old_ifs
fi

if [ "$idle" = yes ]; then
    # Minimizing needs a window manager.
    start_window_manager
    "$build/bench/startup/idle_wakeups" "$display" "$build/app/quorvel" || status=1
fi
exit "$status"
