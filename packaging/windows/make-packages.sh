#!/bin/sh
# Makes the Windows packages from a Windows build folder: the program, stripped, with the Qt and
# MinGW runtime DLLs it needs beside it, as a zip and as an NSIS installer, in the output folder.
# Qt stays in its own DLLs, so that a user can relink the program against another Qt (LGPL).
# Every date in both is the changelog's, the files go in one fixed order, and nothing of the
# machine or the build folder gets in: the same tree gives the same bytes.
#   packaging/windows/make-packages.sh <build folder> <output folder>
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
out=$(cd "$2" && pwd)

value() { sed -n "s/^$1=//p" "$build/windows-package.txt"; }
version=$(value version)
qt_bin=$(value qt_bin)
qt_plugins=$(value qt_plugins)
runtime=$(value runtime)
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l "$here/../changelog" -S Timestamp)}
export SOURCE_DATE_EPOCH

stage=$out/stage/Quorvel
rm -rf "$out/stage"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/imageformats"
strip_to() { x86_64-w64-mingw32-strip --strip-unneeded -o "$2" "$1"; }
strip_to "$(value exe)" "$stage/quorvel.exe"
for dll in Qt6Core Qt6Gui Qt6Widgets; do
    strip_to "$qt_bin/$dll.dll" "$stage/$dll.dll"
done
for dll in $runtime; do
    strip_to "$dll" "$stage/$(basename "$dll")"
done
strip_to "$qt_plugins/platforms/qwindows.dll" "$stage/platforms/qwindows.dll"
# Qt's icon reader, through which the window's icon is read at start.
strip_to "$qt_plugins/imageformats/qico.dll" "$stage/imageformats/qico.dll"
# The context menu in the system's own look: the style plugin Qt builds for it (Qt 6.4's Windows
# Vista style, Qt 6.7's modern Windows style).
for style in "$qt_plugins"/styles/*.dll; do
    strip_to "$style" "$stage/styles/$(basename "$style")"
done
# Qt's own texts (the context menu's) in the user's language: Debian's catalogues of the same Qt
# version, found through qt.conf, which makes the program's folder Qt's prefix.
mkdir -p "$stage/translations"
cp /usr/share/qt6/translations/qtbase_*.qm "$stage/translations/"
printf '[Paths]\r\nPrefix=.\r\n' >"$stage/qt.conf"
# The program's licence, and the licences under which Qt and MinGW's runtime come.
{
    cat "$here/LICENSES.txt"
    printf '\nGNU Lesser General Public License version 3\n-------------------------------------------\n\n'
    cat /usr/share/common-licenses/LGPL-3
    printf '\nGNU General Public License version 3\n-----------------------------------\n\n'
    cat /usr/share/common-licenses/GPL-3
} | sed 's/$/\r/' >"$stage/LICENSES.txt"

zip=$out/quorvel-$version-windows-x64.zip
python3 "$here/deterministic-zip.py" "$zip" "$out/stage" Quorvel
echo "package: $zip"

# The installer's file lists, in the zip's order; the uninstaller takes the folders off after
# their files.
(
    cd "$out/stage/Quorvel"
    find . -type f | LC_ALL=C sort | sed 's|^\./||' >"$out/stage/files.txt"
)
windows_path() { printf '%s' "$1" | tr / '\\'; }
{
    last=none
    while read -r file; do
        case $file in */*) folder=\\$(windows_path "${file%/*}") ;; *) folder="" ;; esac
        if [ "$folder" != "$last" ]; then
            printf 'SetOutPath "$INSTDIR%s"\n' "$folder"
            last=$folder
        fi
        printf 'File "%s"\n' "$stage/$file"
    done <"$out/stage/files.txt"
} >"$out/stage/install-files.nsh"
{
    while read -r file; do
        printf 'Delete "$INSTDIR\\%s"\n' "$(windows_path "$file")"
    done <"$out/stage/files.txt"
    sed -n 's|/[^/]*$||p' "$out/stage/files.txt" | LC_ALL=C sort -ru | while read -r folder; do
        printf 'RMDir "$INSTDIR\\%s"\n' "$(windows_path "$folder")"
    done
} >"$out/stage/uninstall-files.nsh"

setup=$out/quorvel-$version-setup.exe
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" \
    -DICON="$(value icon)" -DOUTFILE="$setup" "$here/quorvel.nsi" >&2
echo "package: $setup"
