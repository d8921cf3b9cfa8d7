#!/bin/sh
# The Windows packages come out the same bytes when made again later, in another time zone and
# with another umask: no date, local time or permission of the build machine gets in.
#   reproducible-packages.sh <make-packages.sh> <build folder>
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/first" "$work/second"
"$1" "$2" "$work/first" >"$work/first.log" 2>&1 || { cat "$work/first.log"; exit 1; }
sleep 2
(umask 077 && TZ=Pacific/Kiritimati "$1" "$2" "$work/second") >"$work/second.log" 2>&1 ||
    { cat "$work/second.log"; exit 1; }
status=0
for package in "$work"/first/quorvel-*; do
    name=$(basename "$package")
    if ! cmp -s "$package" "$work/second/$name"; then
        echo "FAIL: $name differs between two makes" >&2
        status=1
    fi
done
[ "$status" -eq 0 ] && echo PASS
exit "$status"
