#!/bin/bash
# A clipboard owner that never answers does not stop the program: a paste gives nothing, keys
# and the context menu are answered while it waits, and SIGTERM during a paste ends the program
# at once with status 0.
. "$(dirname "$0")/lib.sh"
silent_owner=$2

start_display 1024x768
start_program

start_owner "the silent owner" "$silent_owner" CLIPBOARD PRIMARY

# Qt's own clipboard would hold each of these for three 5 s waits.
select_field hex
press shift+Insert
type_keys 1F
expect_eq "hex typed during a paste from a silent owner" "$(read_field hex)" "1F"
expect_eq "decimal typed during that paste" "$(read_field decimal)" "31"

click_at 100 "$(field_y hex)" 3
started=$(date +%s%N)
wait_for_menu
waited=$(( ($(date +%s%N) - started) / 1000000 ))
[ "$waited" -lt 10000 ] || fail "the context menu took $waited ms to appear"
press p
wait_gone "$menu" "the context menu after its item"
click_at 180 "$(field_y hex)" 2
type_keys 2
expect_eq "hex after the menu's Paste and a middle click from a silent owner" "$(read_field hex)" "1F2"

# The silent owner held PRIMARY until read_field took it; claim it again for the last paste.
kill "$owner_pid"
wait "$owner_pid" 2>/dev/null || true
start_owner "the silent owner, again," "$silent_owner" CLIPBOARD PRIMARY
select_field binary
press shift+Insert
kill -TERM "$app_pid"
wait_exit
expect_eq "exit status after SIGTERM during a paste" "$exit_status" 0
kill "$owner_pid"
echo PASS
