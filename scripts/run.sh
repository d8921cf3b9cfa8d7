#!/bin/sh
# Sets up a fresh machine, builds the program and starts it on the user's display. Without any
# display it shows the program working on a virtual X server and saves a screenshot.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
build=${QUORVEL_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target quorvel
program="$build/app/quorvel"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program"
fi

echo "No display found: running quorvel on a virtual X server instead."
display=:$(( ($$ % 400) + 100 ))
shot="$PWD/quorvel-screenshot.png"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
"$program" &
app=$!
xdotool search --sync --onlyvisible --pid "$app" >/dev/null
sleep 0.3
echo "Typing 255 into the decimal field..."
xdotool type --delay 80 255
sleep 0.3
import -window root -crop 230x96+794+646 "$shot"
echo "Screenshot of the window: $shot"
kill -TERM "$app"
wait "$app" || true
