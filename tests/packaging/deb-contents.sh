#!/bin/sh
# Unpacks the built package into a scratch root and checks what dpkg would install: a program
# that the desktop entry starts, hardened and stripped, and control fields that say what it is.
set -eu
deb=$(ls "$1"/quorvel_*.deb)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

. "$(dirname "$0")/fail.sh"

dpkg-deb -x "$deb" "$root"
entry="$root/usr/share/applications/org.quorvel.Quorvel.desktop"
[ -f "$entry" ] || fail "the package has no desktop entry"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
program=${exec_line%% *}
[ -n "$program" ] || fail "the desktop entry has no Exec line"
[ -x "$root/usr/bin/$program" ] || fail "Exec names '$program', which the package does not put in /usr/bin"

binary="$root/usr/bin/$program"
readelf -h "$binary" | grep -q 'DYN (Position-Independent Executable' || fail "the program is not PIE"
readelf -d "$binary" | grep -q 'BIND_NOW' || fail "the program is not linked with -z now"
readelf -lW "$binary" | grep -q 'GNU_RELRO' || fail "the program is not linked with -z relro"
readelf -sW --dyn-syms "$binary" | grep -q '__stack_chk_fail' || fail "the program has no stack protector"
! readelf -d "$binary" | grep -qE 'RPATH|RUNPATH' || fail "the program carries a run path"
[ -z "$(readelf -S "$binary" | grep -E '\.debug_|\.symtab')" ] || fail "the program is not stripped"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quorvel ] || fail "Package is '$(field Package)'"
[ "$(field Section)" = utils ] || fail "Section is '$(field Section)'"
field Maintainer | grep -qE '^[^<]+ <[^@>]+@[^>]+>$' || fail "Maintainer '$(field Maintainer)' is no name and address"
field Depends | grep -q 'libqt6widgets6' || fail "Depends '$(field Depends)' lacks the Qt libraries"
# Without it the program's text falls back to whatever font the system happens to have.
field Depends | tr ',' '\n' | grep -qx ' *fonts-dejavu-core' ||
    fail "Depends '$(field Depends)' lacks the fallback font fonts-dejavu-core"
[ "$(field Description | wc -l)" -gt 1 ] || fail "the description has no extended part"
echo PASS
