#!/bin/sh
# Runs the asset generators again, each in a process of its own whose heap allocations come
# filled with a non-zero byte, and compares what they write with the build's files, byte for
# byte. Output that hung on memory left unset or on addresses would differ, which two calls in
# one process would hide.
# Usage: regenerate-assets.sh MAKE_ASSETS MAKE_ICONS SKIN_RECORD ICON_FILE ICON_THEME_DIR
set -eu
make_assets=$1 make_icons=$2 skin_record=$3 icon_file=$4 theme=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# glibc fills blocks only outside its per-thread cache, so the cache is turned off.
export MALLOC_PERTURB_=165 GLIBC_TUNABLES=glibc.malloc.tcache_count=0
"$make_assets" "$work/skin.record" "$work/MAINICON.ico"
"$make_icons" "$work/hicolor"
status=0
cmp "$skin_record" "$work/skin.record" || status=1
cmp "$icon_file" "$work/MAINICON.ico" || status=1
diff -r "$theme" "$work/hicolor" || status=1
if [ "$status" -ne 0 ]; then
    echo "FAIL: a second run of the generators wrote other bytes than the build's (above)" >&2
    exit 1
fi
echo PASS
