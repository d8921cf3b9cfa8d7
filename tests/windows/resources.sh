#!/bin/sh
# quorvel.exe is a windowed program with its icon as MAINICON, its version information and the
# manifest that makes it DPI aware.
#   resources.sh <quorvel.exe>
set -eu
exe=$1
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
x86_64-w64-mingw32-objdump -p "$exe" | grep -q 'Subsystem.*(Windows GUI)' ||
    fail "not a GUI-subsystem program: a console window would open with it"
resources=$(x86_64-w64-mingw32-windres -i "$exe" -O rc)
echo "$resources" | grep -q '^"MAINICON" 14 /\* RT_GROUP_ICON \*/' || fail "no MAINICON icon group"
echo "$resources" | grep -q 'FILEVERSION 1, 0, 0, 0' || fail "no version information"
echo "$resources" | grep -q 'VALUE "OriginalFilename", "quorvel.exe"' ||
    fail "the version information names no file"
echo "$resources" | grep -q '/\* RT_MANIFEST \*/' || fail "no manifest"
echo PASS
