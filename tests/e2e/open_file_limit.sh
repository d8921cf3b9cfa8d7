#!/bin/bash
# A low limit of open files (ulimit -n) is raised as far as the hard limit allows: the program
# runs, paints and shows its error box as usual. Where the hard limit itself is too low, it says
# so in one line and ends with status 1, instead of Qt's abort or a window never painted.
. "$(dirname "$0")/lib.sh"
real_program=$program
# The wrapper sets the limit and becomes the program; it has the program's name, which the error
# box shows as its caption.
mkdir "$work/limited"
program=$work/limited/$(basename "$real_program")

start_display 1024x768
for soft in 8 9 11; do
    printf '#!/bin/sh\nulimit -S -n %s\nexec "%s"\n' "$soft" "$real_program" >"$program"
    chmod +x "$program"
    start_program
    expect_eq "the skin with a soft limit of $soft" "$(pixel_at 100 19)" "A99EFB"
    expect_error_box_for_a_bad_paste
    kill -TERM "$app_pid"
    wait_exit
    expect_eq "exit status with a soft limit of $soft" "$exit_status" 0
done

status=0
(ulimit -S -n 9 && ulimit -H -n 9 && exec timeout "$wait_limit" "$real_program") \
    >"$work/stdout" 2>"$work/stderr" || status=$?
expect_eq "a hard limit of 9: exit status" "$status" 1
expect_eq "a hard limit of 9: standard output" "$(cat "$work/stdout")" ""
expect_eq "a hard limit of 9: lines on stderr" "$(wc -l <"$work/stderr")" 1
grep -q "ulimit -n" "$work/stderr" || fail "a hard limit of 9: the limit not named in: $(cat "$work/stderr")"
echo PASS
