#!/bin/sh
# Sets up a fresh machine, builds everything and runs every test.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
# The build kinds are the presets in CMakePresets.json; the folders can be moved elsewhere.
build=${QUORVEL_BUILD_DIR:-build}
cmake --preset default -B "$build"
cmake --build "$build"
ctest --preset default --test-dir "$build" -j "$(nproc)"

# The Windows program and its packages, cross-built with MinGW-w64 (Qt for it is built once into
# a cache outside the checkout), and its tests under Wine on a private Xvfb with openbox.
windows=${QUORVEL_WINDOWS_BUILD_DIR:-build-windows}
scripts/windows.sh "$windows"
ctest --preset windows --test-dir "$windows/build" -j "$(nproc)"

# Everything again under AddressSanitizer and UndefinedBehaviorSanitizer: any finding, a leak
# included, fails the run. Leaks inside Qt's and the system's own libraries are suppressed. The
# packaging checks validate files and a package, not our memory: the preset leaves them out.
asan=${QUORVEL_ASAN_BUILD_DIR:-build-asan}
cmake --preset asan -B "$asan"
cmake --build "$asan" -j "$(nproc)"
ctest --preset asan --test-dir "$asan" -j "$(nproc)"
