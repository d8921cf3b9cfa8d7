#!/bin/bash
# quorvel.exe opens at the bottom-right of the primary display, 230 x 96, leaving the bottom 26
# rows free, and asks nothing of Direct3D on its way: under Wine that question sets up OpenGL,
# whose libraries are then mapped into the process.
. "$(dirname "$0")/lib.sh"

size=$2
start_display "$size"
start_program
width=${size%x*}
height=${size#*x}
expect_eq "origin on $size" "$(window_origin)" "$((width - 230)) $((height - 122))"
expect_eq "size" "$(window_size)" "230x96"
opengl=$(grep -oE '[^/ ]*(libGLX|_dri)[^/ ]*\.so[^/ ]*$' "/proc/$app_pid/maps" | sort -u | tr '\n' ' ')
expect_eq "OpenGL libraries in the process" "$opengl" ""
echo PASS
