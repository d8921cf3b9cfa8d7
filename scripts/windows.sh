#!/bin/sh
# Builds the Windows program, quorvel.exe, cross-compiled with MinGW-w64 against Qt built for it
# from this Debian release's own source (scripts/qt-mingw.sh, cached after the first time), and
# its two packages, into the output folder (build-windows by default):
#   quorvel-<version>-windows-x64.zip    the program with the DLLs it needs beside it
#   quorvel-<version>-setup.exe          an installer for the user who runs it
# Both are the same bytes on every build of the same tree. The tests of the Windows build run
# under Wine: ctest --preset windows --test-dir <output folder>/build.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh windows
out=${1:-build-windows}
mkdir -p "$out"
out=$(cd "$out" && pwd)

# Every date the build and the packages write (Qt's resource compiler's included) is the
# changelog's.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l packaging/changelog -S Timestamp)}
export SOURCE_DATE_EPOCH

QUORVEL_QT_MINGW=$(scripts/qt-mingw.sh)
export QUORVEL_QT_MINGW

# The generators of the skin and the icon run on this machine: a native build of their own.
cmake -S tools/host -B "$out/host" -G Ninja >/dev/null
cmake --build "$out/host"
QUORVEL_HOST_TOOLS=$out/host/QuorvelHostTools.cmake
export QUORVEL_HOST_TOOLS

cmake --preset windows -B "$out/build"
cmake --build "$out/build"
packaging/windows/make-packages.sh "$out/build" "$out"

# The Wine prefixes of the tests, the unit tests' and the end-to-end tests', made here once and
# with no limit: a new prefix takes Wine half a minute on a loaded two-core machine, which no test
# and no test discovery should pay, nor depend on being the first.
if [ -x "$out/build/wine-run.sh" ]; then
    for prefix in wine-prefix wine-e2e; do
        log=$out/build/$prefix.log
        QUORVEL_WINEPREFIX=$out/build/$prefix "$out/build/wine-run.sh" cmd /c exit \
            </dev/null >"$log" 2>&1 || {
            cat "$log" >&2
            echo "windows: Wine could not make the prefix $out/build/$prefix (above)" >&2
            exit 1
        }
    done
fi
