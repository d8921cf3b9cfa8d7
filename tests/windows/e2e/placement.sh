#!/bin/bash
# quorvel.exe opens at the bottom-right of the primary display, 230 x 96, leaving the bottom 26
# rows free.
. "$(dirname "$0")/lib.sh"

size=$2
start_display "$size"
start_program
width=${size%x*}
height=${size#*x}
expect_eq "origin on $size" "$(window_origin)" "$((width - 230)) $((height - 122))"
expect_eq "size" "$(window_size)" "230x96"
echo PASS
