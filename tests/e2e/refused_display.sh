#!/bin/bash
# An X server that refuses the connection (no cookie, a wrong cookie) gets one line that names the
# server's reason, and status 1; nothing of what libxcb writes by itself.
. "$(dirname "$0")/lib.sh"

# An authority file of one cookie for any display: the server takes it as its own, and clients
# find it whatever display number the server gets.
authority() { # FILE COOKIE
    : >"$1"
    echo "ffff 0000  0000  0012 4d49542d4d414749432d434f4f4b49452d31 0010 $2" | xauth -q -f "$1" nmerge -
}
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
authority "$work/auth" "$cookie"
authority "$work/wrong" "$(echo "$cookie" | tr 0-9a-f 1-9a-f0)"
export XAUTHORITY=$work/auth
start_x_session 640x480x24 -auth "$XAUTHORITY" || exit 1

expect_refusal() { # WHAT REASON AUTHORITY
    status=0
    XAUTHORITY=$3 timeout "$wait_limit" "$program" >"$work/stdout" 2>"$work/stderr" || status=$?
    expect_eq "$1: exit status" "$status" 1
    expect_eq "$1: standard output" "$(cat "$work/stdout")" ""
    expect_eq "$1: lines on stderr" "$(wc -l <"$work/stderr")" 1
    grep -q "$DISPLAY refused the connection: $2" "$work/stderr" ||
        fail "$1: the refusal and its reason not in: $(cat "$work/stderr")"
}

expect_refusal "no cookie" "Authorization required" /dev/null
expect_refusal "a wrong cookie" "Invalid MIT-MAGIC-COOKIE-1 key" "$work/wrong"
# The right cookie still opens it: the window shows.
start_program
echo PASS
