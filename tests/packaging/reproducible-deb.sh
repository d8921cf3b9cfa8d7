#!/bin/sh
# Builds the package a second time, in a fresh build folder of its own, and checks that it comes
# out byte for byte the same as the first, with every date in it the changelog's. The second
# package is put together on a tmpfs where the machine has one, as many CI machines' /tmp is: a
# folder's size there is not the 4 KiB of ext4, and must not get into the package.
set -eu
first=$(cd "$1" && ls "$PWD"/quorvel_*.deb)
source=$2
work=$(mktemp -d)
staging=$work
if [ "$(stat -f -c %T /dev/shm 2>/dev/null)" = tmpfs ] && [ -w /dev/shm ]; then
    staging=$(mktemp -d /dev/shm/quorvel-deb.XXXXXX)
fi
trap 'rm -rf "$work" "$staging"' EXIT

. "$(dirname "$0")/fail.sh"

QUORVEL_PACKAGE_BUILD_DIR="$work/build" sh "$source/scripts/package.sh" "$staging/deb" \
    >"$work/build.log" 2>&1 || {
    cat "$work/build.log" >&2
    fail "the second build failed"
}
second=$(ls "$staging"/deb/quorvel_*.deb)

# What differs, member by member and file by file, for the failure message.
describe() { # DEB
    ar tv "$1"
    mkdir -p "$work/x" && rm -rf "$work/x"/* && (cd "$work/x" && ar x "$1")
    md5sum "$work"/x/*
    TZ=UTC dpkg-deb --fsys-tarfile "$1" | tar tv --full-time
    TZ=UTC dpkg-deb --ctrl-tarfile "$1" | tar tv --full-time
}
if ! cmp -s "$first" "$second"; then
    describe "$first" >"$work/first.txt"
    describe "$second" >"$work/second.txt"
    sed -i "s#$work/x/##" "$work/first.txt" "$work/second.txt"
    diff -u "$work/first.txt" "$work/second.txt" >&2 || true
    fail "two builds of the same tree gave different packages (above)"
fi

epoch=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l "$source/packaging/changelog" -S Timestamp)}
date=$(TZ=UTC date -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
for listing in --fsys-tarfile --ctrl-tarfile; do
    # The date and time are the fourth and fifth columns of tar's long listing.
    stray=$(TZ=UTC dpkg-deb "$listing" "$first" | tar tv --full-time |
        awk -v want="$date" '$4 " " $5 != want')
    [ -z "$stray" ] || fail "files not dated by the changelog ($date):
$stray"
done
echo PASS
