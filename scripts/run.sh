#!/bin/sh
# Sets up a fresh machine with what building and running need, builds the program and starts it
# on the user's display. Without any display it shows the program working on a virtual X server
# and saves a screenshot. The tests and benchmarks are left out: scripts/test.sh brings them.
set -eu
cd "$(dirname "$0")/.."
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    scripts/setup.sh run
    headless=false
else
    scripts/setup.sh run display
    headless=true
fi
build=${QUORVEL_RUN_BUILD_DIR:-build-run}
cmake --preset run -B "$build" >/dev/null
cmake --build "$build" --target quorvel
program="$build/app/quorvel"

if [ "$headless" = false ]; then
    exec "$program"
fi

echo "No display found: running quorvel on a virtual X server instead."
shot="$PWD/quorvel-screenshot.png"
x_session_dir=$(mktemp -d)
. scripts/x-session.sh
trap 'kill $wm_pid $xvfb_pid 2>/dev/null || true; rm -rf "$x_session_dir"' EXIT
start_x_session 1024x768x24
"$program" &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app" | head -n 1 || true)
if [ -z "$window" ]; then
    echo "quorvel did not show its window on the virtual X server." >&2
    exit 1
fi
sleep 0.3
echo "Typing 255 into the decimal field..."
xdotool type --delay 80 255
sleep 0.3
import -window "$window" "$shot"
echo "Screenshot of the window: $shot"
kill -TERM "$app"
wait "$app" || true
