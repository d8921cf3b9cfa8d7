#!/bin/sh
# Builds the Debian package of quorvel in a Release build of its own, with Debian's
# hardening flags, and writes it into the output folder (build-deb by default).
# QUORVEL_PACKAGE_BUILD_DIR names the build folder (default: <output folder>/build).
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh package
out=${1:-build-deb}
build=${QUORVEL_PACKAGE_BUILD_DIR:-$out/build}
mkdir -p "$out"

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# The same tree gives the same package, byte for byte: every date in it is the date of the last
# changelog entry, and no path of the build folder gets into the program (dpkg-buildflags maps the
# source folder already; the later map wins for the build folder inside it).
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l packaging/changelog -S Timestamp)}
export SOURCE_DATE_EPOCH
mkdir -p "$build"
build_path=$(cd "$build" && pwd)
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
cxxflags="$cxxflags -ffile-prefix-map=$build_path=/build"
ldflags=$(dpkg-buildflags --get LDFLAGS)

# The preset's Release flags are Debian's own optimisation level (-O2) and NDEBUG, so that the
# level dpkg-buildflags gives is the one that counts, and the preset alone still optimises.
cmake --preset package -B "$build" -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
cmake --build "$build"
cpack --config "$build/CPackConfig.cmake" -B "$out"
deb=$(ls "$out"/quorvel_*.deb)

# CPack adds each folder's size as the file system reports it (4 KiB on ext4, less on tmpfs), so
# the package would differ with the disk it was made on. It is made again from its own contents,
# with the installed size counted as dpkg-gencontrol counts it: each file and link by its size in
# KiB rounded up, each folder as 1.
repack=$(mktemp -d)
trap 'rm -rf "$repack"' EXIT
umask 022
dpkg-deb -R "$deb" "$repack/root"
size=$(find "$repack/root" -path "$repack/root/DEBIAN" -prune -o -printf '%y %s\n' |
    awk '$1 == "f" || $1 == "l" { kib += int(($2 + 1023) / 1024); next } { kib += 1 } END { print kib }')
sed -i "s/^Installed-Size: .*/Installed-Size: $size/" "$repack/root/DEBIAN/control"
find "$repack/root" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
dpkg-deb --root-owner-group -Zgzip --build "$repack/root" "$deb" >/dev/null
echo "package: $deb"
