# RandR monitors and screen size changes on the test's X server, made with xrandr as a display
# settings tool would. Source it after lib.sh.

# The X server's one output, which every monitor and mode change goes through.
screen_output() {
    xrandr | awk '/ connected/ {print $1; exit}'
}

# What the server says it shows now, for failure lines.
monitors_now() {
    xrandr --listmonitors 2>&1
}

# Sets monitors on the screen, each NAME:WIDTHxHEIGHT+X+Y, a leading * on the primary one. The
# first takes the output, whose own monitor would otherwise cover the whole screen. A monitor of
# the same name as an earlier one takes its place: the server refuses to change one, so the
# earlier one goes first.
set_monitors() { # MONITOR...
    monitor_output=$(screen_output)
    for monitor in "$@"; do
        monitor_name=${monitor%%:*}
        monitor_name=${monitor_name#\*}
        if xrandr --listmonitors | awk 'NR > 1 {sub(/^[*+]+/, "", $2); print $2}' |
            grep -qx "$monitor_name"; then
            xrandr --delmonitor "$monitor_name" || fail "xrandr could not remove the monitor $monitor_name"
        fi
        monitor_size=${monitor#*:}
        monitor_size=${monitor_size%%+*}
        monitor_width=${monitor_size%x*} monitor_height=${monitor_size#*x}
        # The size in millimetres at 96 dots per inch.
        xrandr --setmonitor "${monitor%%:*}" \
            "$monitor_width/$((monitor_width * 254 / 960))x$monitor_height/$((monitor_height * 254 / 960))${monitor#*:"$monitor_size"}" \
            "$monitor_output" >/dev/null || fail "xrandr did not take the monitor $monitor; now:
$(monitors_now)"
        monitor_output=none
    done
}

# Gives the screen a new size no larger than the one it started with: the output takes a mode
# of that size, made first if the server has none, and the screen follows it.
set_screen_size() { # WIDTHxHEIGHT
    size_output=$(screen_output)
    size_width=${1%x*} size_height=${1#*x}
    if ! xrandr | grep -q "^ *$1 "; then
        xrandr --newmode "$1" 60 "$size_width" $((size_width + 8)) $((size_width + 16)) \
            $((size_width + 24)) "$size_height" $((size_height + 1)) $((size_height + 2)) \
            $((size_height + 3)) && xrandr --addmode "$size_output" "$1" ||
            fail "xrandr could not make a $1 mode"
    fi
    xrandr --output "$size_output" --mode "$1" --fb "$1" || fail "xrandr could not set the screen to $1"
}
