#!/bin/bash
# A clipboard of 100 MiB is refused whole by every field without the program stalling or keeping
# the memory: the next key is answered, the program's memory grows by far less than the text, and
# the clipboard's owner is left able to serve others.
. "$(dirname "$0")/lib.sh"

# Growth is measured, not the total: a sanitizer build starts near 100 MiB by itself. Its
# quarantine keeps freed memory resident, up to 256 MiB; a small one leaves the growth the
# program's own and still catches a use soon after a free.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16"
start_display 1024x768
start_program
rss_before=$(app_rss_kib)

head -c $((100 << 20)) /dev/zero | tr '\0' '1' >"$work/huge"
xclip -selection clipboard -i "$work/huge"
rm "$work/huge"
# xclip answers once it holds the text; asking for its targets reads none of it.
targets=$(poll_for xclip -selection clipboard -o -t TARGETS)
case $targets in *UTF8_STRING*) ;; *) fail "xclip does not offer the 100 MiB text: '$targets'" ;; esac

for field in decimal hex binary; do
    select_field "$field"
    type_keys 1
    select_field "$field"
    press shift+Insert
    type_keys 11
    expect_eq "$field after refusing the paste and typing 11" "$(read_field "$field")" "11"
done
expect_eq "decimal after binary 11" "$(read_field decimal)" "3"

# The refusals took the owner's pieces away unread, so it finished its transfers and still serves.
targets=$(poll_for xclip -selection clipboard -o -t TARGETS)
case $targets in *UTF8_STRING*) ;; *) fail "xclip no longer serves the clipboard after the refusals" ;; esac

rss=$(app_rss_kib)
[ $((rss - rss_before)) -lt $((50 * 1024)) ] ||
    fail "the program keeps $rss KiB after the pastes, $rss_before KiB before them"
echo PASS
