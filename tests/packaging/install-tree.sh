#!/bin/sh
# Installs the build into a scratch prefix and checks that every file a desktop needs is there,
# in its place and in its format.
# Usage: install-tree.sh BUILD ICON_SIZE...
set -eu
build=$1
shift
[ $# -gt 0 ] || { echo "usage: install-tree.sh BUILD ICON_SIZE..." >&2; exit 2; }
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

. "$(dirname "$0")/fail.sh"

cmake --install "$build" --prefix "$prefix" >/dev/null

# The desktop file and icons carry the name the program gives the desktop; the metainfo file the
# lowercase component ID.
id=org.quorvel.Quorvel
component_id=org.quorvel.quorvel
[ -x "$prefix/bin/quorvel" ] || fail "bin/quorvel is missing or not executable"
for file in \
    "share/applications/$id.desktop" \
    "share/metainfo/$component_id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$id.svg" \
    share/man/man1/quorvel.1.gz \
    share/doc/quorvel/copyright \
    share/doc/quorvel/changelog.gz; do
    [ -f "$prefix/$file" ] || fail "$file is missing"
done

# A PNG keeps its width and height, big-endian, at bytes 16 to 23.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'
}
for size in "$@"; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$icon" ] || fail "the ${size}-pixel icon is missing"
    [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "the ${size}-pixel icon is $(png_size "$icon")"
done

for file in share/man/man1/quorvel.1.gz share/doc/quorvel/changelog.gz; do
    gzip -t "$prefix/$file" || fail "$file is not a valid gzip file"
done
man_warnings=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/quorvel.1.gz" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "the manual page has warnings: $man_warnings"

# The installed entry must still validate, and with the metainfo and the icons it must form a
# tree that software centres accept.
desktop-file-validate "$prefix/share/applications/$id.desktop"
sh "$(dirname "$0")/appstream.sh" validate-tree "$prefix"
echo PASS
