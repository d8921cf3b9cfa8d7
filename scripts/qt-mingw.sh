#!/bin/sh
# Builds Qt for 64-bit Windows (MinGW-w64) from the running Debian release's own qt6-base source,
# the version of the host's Qt, whose moc, rcc and uic the build uses. It is built once into a
# cache outside the checkout, named by the Qt version and a hash of the build options:
#   /var/cache/quorvel/qt-mingw-<version>-<hash>   (as root; else ~/.cache/quorvel/...)
# QUORVEL_QT_MINGW_CACHE names another cache folder. Prints the Qt folder on stdout, all else
# on stderr. Needs `scripts/setup.sh windows` first; adds a deb-src entry to apt when the
# release's sources have none (it says so).
set -eu
cd "$(dirname "$0")/.."
toolchain=$(pwd)/cmake/mingw-w64-x86_64.cmake
jobs=${QUORVEL_QT_MINGW_JOBS:-$(nproc)}
[ "$jobs" -le 8 ] || jobs=8

say() { echo "qt-mingw: $*" >&2; }

version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || echo "$(uname -m)-linux-gnu")

# Core, Gui, Widgets, Test and the windows platform plugin, with Qt's bundled third-party
# libraries. Debian's repacked source has no tablet header; opengl=OFF alone leaves dynamic
# OpenGL on, which the windows plugin then fails to compile; direct2d stays at its default, since
# without it the plugin does not link.
options="-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$multiarch/cmake
-DQT_QMAKE_TARGET_MKSPEC=win32-g++ -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
-DFEATURE_pkg_config=OFF -DFEATURE_tabletevent=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no
-DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF
-DFEATURE_xml=OFF -DFEATURE_printsupport=OFF -DFEATURE_vulkan=OFF -DFEATURE_zstd=OFF
-DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
-DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
-DFEATURE_system_doubleconversion=OFF"
# Every date Qt's resource compiler writes is the date of the source's changelog.
dates="resource dates: the changelog's"
key=$( (echo "$options"; echo "$dates"; cat "$toolchain") | sha256sum | cut -c1-12)

if [ -n "${QUORVEL_QT_MINGW_CACHE:-}" ]; then
    cache=$QUORVEL_QT_MINGW_CACHE
elif [ "$(id -u)" -eq 0 ]; then
    cache=/var/cache/quorvel
else
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/quorvel
fi
prefix=$cache/qt-mingw-$version-$key
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

mkdir -p "$cache"
# One build at a time; a second caller waits for the first and takes its result.
exec 9>"$cache/.qt-mingw.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then as_root=""; else as_root="sudo"; fi
# apt-get source reads deb-src entries; a fresh Debian has only deb ones. The entry added mirrors
# the release's own deb entries.
if ! apt-get source --print-uris "qt6-base=$version" >/dev/null 2>&1; then
    list=/etc/apt/sources.list.d/quorvel-deb-src.sources
    say "adding deb-src entries to $list, for Qt's source"
    {
        for f in /etc/apt/sources.list.d/*.sources; do
            [ -f "$f" ] && [ "$f" != "$list" ] && grep -qs '^URIs:.*debian' "$f" &&
                sed 's/^Types:.*/Types: deb-src/' "$f" && echo
        done
        grep -hs '^deb .*debian' /etc/apt/sources.list /etc/apt/sources.list.d/*.list |
            sed 's/^deb \(\[[^]]*\] \)\{0,1\}\(\S*\) \(\S*\) \(.*\)$/Types: deb-src\nURIs: \2\nSuites: \3\nComponents: \4\n/'
    } | $as_root tee "$list.new" >/dev/null
    $as_root mv "$list.new" "$list"
    $as_root apt-get -o DPkg::Lock::Timeout=600 update -q >&2
fi

# A fixed build folder: no temporary name gets into the libraries, so a rebuild gives the same
# bytes. Builds into other caches wait for it too.
work=/var/tmp/quorvel-qt-mingw-$version-$key
exec 8>"$work.lock"
flock 8
rm -rf "$work" "$prefix"
mkdir -p "$work"
cd "$work"
say "fetching qt6-base $version's source"
apt-get source -q --only-source "qt6-base=$version" >&2
src=$(find . -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Timestamp)
export SOURCE_DATE_EPOCH
say "configuring Qt $version for MinGW-w64 into $prefix"
start=$(date +%s)
# shellcheck disable=SC2086
cmake -S "$src" -B build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" $options >&2
say "building with $jobs jobs"
cmake --build build -j "$jobs" >&2
cmake --install build >&2
touch "$prefix/.complete"
cd /
rm -rf "$work"
say "Qt for MinGW built in $(($(date +%s) - start)) s"
echo "$prefix"
