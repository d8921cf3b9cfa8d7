#!/bin/bash
# The installer, run silently, puts quorvel.exe, its DLLs, a Start-menu entry and an uninstall
# entry in place for the user; the installed program runs and ends with status 0; the silent
# uninstaller takes all of it away again.
. "$(dirname "$0")/lib.sh"
make_packages=$2
build=$3

"$make_packages" "$build" "$work" >"$work/packages.log" 2>&1 || {
    cat "$work/packages.log" >&2
    fail "the packages were not made"
}
setup=$(ls "$work"/quorvel-*-setup.exe)
start_display 1024x768

users=$WINEPREFIX/drive_c/users
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvel'
program_dir() {
    find "$users" -type d -path '*/AppData/Local/Programs/Quorvel' 2>/dev/null | head -n 1
}
start_entry() {
    find "$users" -name Quorvel.lnk 2>/dev/null | head -n 1
}
"$wine_run" cmd /c exit >/dev/null 2>&1
find "$users" -type f | LC_ALL=C sort >"$work/before.txt"

"$wine_run" "$setup" /S >"$work/setup.log" 2>&1 || fail "the installer ended with status $?"
installed=$(program_dir)
[ -n "$installed" ] || fail "nothing installed under the user's AppData\\Local\\Programs"
for file in quorvel.exe uninstall.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll \
    libgcc_s_seh-1.dll libwinpthread-1.dll platforms/qwindows.dll imageformats/qico.dll \
    LICENSES.txt; do
    [ -f "$installed/$file" ] || fail "the installer left out $file"
done
[ -n "$(start_entry)" ] || fail "no Start-menu entry"
"$wine_run" reg query "$key" /v DisplayName >"$work/reg.log" 2>&1 || fail "no uninstall entry"

printf '#!/bin/sh\nexec "%s" "%s"\n' "$wine_run" "$installed/quorvel.exe" >"$work/installed"
chmod +x "$work/installed"
program=$work/installed
start_program
expect_eq "origin of the installed program" "$(window_origin)" "794 646"
click_at 221 8
wait_exit
expect_eq "exit status of the installed program" "$exit_status" 0

# Qt's texts come in the user's language from the catalogues installed beside the program: in
# German the context menu's Copy is Kopieren, on K.
printf '#!/bin/sh\nLANG=de_DE.UTF-8 exec "%s" "%s"\n' "$wine_run" "$installed/quorvel.exe" \
    >"$work/installed"
start_program
type_keys 5
printf '' | xclip -selection clipboard -i >/dev/null 2>&1
origin=$(window_origin)
xdotool mousemove "$(( ${origin% *} + 100 ))" "$(( ${origin#* } + $(field_y decimal) ))" \
    click --repeat 3 --delay 60 1 click 3
menu=$(poll_for first_other_window)
[ -n "$menu" ] || fail "no context menu in German"
xdotool key k
wait_gone "$menu" "the German context menu after K"
expect_eq "copied by the German menu's Kopieren" "$(poll_for clipboard_text)" "5"
click_at 221 8
wait_exit
expect_eq "exit status of the installed program in German" "$exit_status" 0

# The uninstaller runs from a copy of itself in the temporary folder and returns at once.
"$wine_run" "$installed/uninstall.exe" /S >"$work/uninstall.log" 2>&1
gone() { [ -z "$(program_dir)" ] && [ -z "$(start_entry)" ]; }
wait_for gone || fail "left behind after uninstalling: $(program_dir) $(start_entry)"
"$wine_run" reg query "$key" >/dev/null 2>&1 && fail "the uninstall entry is still there"
find "$users" -type f | LC_ALL=C sort >"$work/after.txt"
left=$(comm -13 "$work/before.txt" "$work/after.txt" | grep -v '/Temp/' || true)
[ -z "$left" ] || fail "files left behind: $left"
# As on Windows, the uninstaller's temporary copy is deleted when the system next starts.
pending=$("$wine_run" reg query 'HKLM\System\CurrentControlSet\Control\Session Manager' \
    /v PendingFileRenameOperations 2>/dev/null || true)
while read -r name; do
    grep -qF "Temp\\$(printf '%s' "$name" | tr / '\\')" <<<"$pending" ||
        fail "left in the temporary folder for good: $name"
done < <(comm -13 "$work/before.txt" "$work/after.txt" | sed -n 's|.*/Temp/||p')
echo PASS
