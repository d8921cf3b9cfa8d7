#!/bin/sh
# The Windows packages come out the same bytes when made again later, in another time zone, with
# another umask and, where the machine has a tmpfs with room for them, on another file system: no
# date, local time, permission or disk of the build machine gets in.
#   reproducible-packages.sh <make-packages.sh> <build folder>
set -eu
work=$(mktemp -d)
second=$work/second
if [ "$(stat -f -c %T /dev/shm 2>/dev/null)" = tmpfs ] && [ -w /dev/shm ] &&
    [ "$(df -k --output=avail /dev/shm | tail -n 1)" -gt $((256 << 10)) ]; then
    second=$(mktemp -d /dev/shm/quorvel-windows.XXXXXX)
fi
trap 'rm -rf "$work" "$second"' EXIT
mkdir -p "$work/first" "$second"
"$1" "$2" "$work/first" >"$work/first.log" 2>&1 || { cat "$work/first.log"; exit 1; }
sleep 2
(umask 077 && TZ=Pacific/Kiritimati "$1" "$2" "$second") >"$work/second.log" 2>&1 ||
    { cat "$work/second.log"; exit 1; }
status=0
for package in "$work"/first/quorvel-*; do
    name=$(basename "$package")
    if ! cmp -s "$package" "$second/$name"; then
        echo "FAIL: $name differs between two makes" >&2
        status=1
    fi
done
[ "$status" -eq 0 ] && echo PASS
exit "$status"
