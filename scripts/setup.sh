#!/bin/sh
# Installs every Debian package that building, testing and benchmarking need.
# Does nothing when all of them are present already.
set -eu

packages="g++ cmake ninja-build pkg-config clang-format libclang-rt-14-dev
libgtest-dev libgmock-dev libbenchmark-dev
qt6-base-dev qt6-base-dev-tools libgl-dev fonts-dejavu-core
xvfb xauth openbox xdotool xclip x11-utils imagemagick libx11-dev libxcb1-dev
desktop-file-utils appstream lintian dpkg-dev"

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
else
    echo "setup: these packages are missing and neither root nor sudo is available:$missing" >&2
    exit 1
fi

echo "setup: installing$missing"
export DEBIAN_FRONTEND=noninteractive
$as_root apt-get update -q
# shellcheck disable=SC2086
$as_root apt-get install -y -q --no-install-recommends $missing
