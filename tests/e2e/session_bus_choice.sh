#!/bin/bash
# The program joins the session bus that libdbus would choose, and finds the one that dbus-launch
# recorded on the display without running dbus-launch again: an address the user set wins, then a
# bus in the runtime folder, then the record. Who connects to the X server while the program
# starts is read from the server's audit log: only the program itself may.
# Usage: session_bus_choice.sh PROGRAM recorded|address|runtime
. "$(dirname "$0")/lib.sh"
case=$2

daemons=""
stop_daemons() {
    for pid in $daemons; do
        kill "$pid" 2>/dev/null || true
    done
}
trap 'stop_daemons; cleanup' EXIT

machine_id=$(cat /var/lib/dbus/machine-id 2>/dev/null || cat /etc/machine-id)
unset DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

start_x_server 1024x768x24 -audit 4 || exit 1

# What libdbus's autolaunch leaves behind: a bus, recorded on the display by dbus-launch.
dbus-launch --autolaunch="$machine_id" --sh-syntax --close-stderr >"$work/launch.sh" 2>&1 ||
    fail "dbus-launch did not record a bus: $(cat "$work/launch.sh")"
. "$work/launch.sh"
recorded=$DBUS_SESSION_BUS_ADDRESS
daemons=$DBUS_SESSION_BUS_PID
unset DBUS_SESSION_BUS_ADDRESS DBUS_SESSION_BUS_PID DBUS_SESSION_BUS_WINDOWID

start_daemon() { # ADDRESS
    dbus-daemon --session --nofork --address="$1" >>"$work/daemons.log" 2>&1 &
    daemons="$daemons $!"
}

case $case in
recorded) expected=$recorded ;;
address)
    expected="unix:path=$work/user-bus"
    start_daemon "$expected"
    export DBUS_SESSION_BUS_ADDRESS=$expected
    ;;
runtime)
    expected="unix:path=$XDG_RUNTIME_DIR/bus"
    start_daemon "$expected"
    ;;
*) fail "unknown case $case" ;;
esac

bus_answers() { # ADDRESS
    dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetId >/dev/null 2>&1
}
wait_for bus_answers "$expected" || fail "the bus $expected does not answer: $(cat "$work/daemons.log")"

# Whether a process has a connection on a bus.
on_bus() { # ADDRESS PID
    for name in $(dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.ListNames 2>/dev/null | grep -o '":[0-9.]*"' | tr -d '"'); do
        pid=$(dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null | awk '/uint32/ {print $2}')
        [ "$pid" = "$2" ] && return 0
    done
    return 1
}

# The server writes its audit lines when it gets round to it: a client of the test's own marks how
# far the log has come.
logged() { # PID
    grep -q "pid=$1 )" "$work/xvfb.log"
}
audit_mark() { # prints the log's line of a new connection made now
    xprop -root >/dev/null 2>&1 &
    marker=$!
    wait "$marker" || true
    wait_for logged "$marker" || fail "the X server logged no connection of pid $marker"
    grep -n "pid=$marker )" "$work/xvfb.log" | head -n 1 | cut -d: -f1
}

start_line=$(audit_mark)
"$program" >"$work/app.log" 2>&1 &
app_pid=$!
wait_for on_bus "$expected" "$app_pid" || fail "the program did not join the bus $expected"
if [ "$expected" != "$recorded" ] && on_bus "$recorded" "$app_pid"; then
    fail "the program joined the recorded bus, not $expected"
fi

# No other client came while the program started: this test's helpers in between speak no X.
end_line=$(audit_mark)
others=$(sed -n "$((start_line + 1)),$((end_line - 1))p" "$work/xvfb.log" | grep 'connected from' |
    grep -v "pid=$app_pid )" || true)
[ -z "$others" ] || fail "another process connected to the display while the program started
(dbus-launch, run by libdbus):
$others"
echo PASS
