#!/bin/bash
# A change of the screen that leaves the window wholly off every monitor brings it back to the
# bottom-right of the primary monitor, where a minimize and restore keeps it; one that leaves it
# partly off moves it the least distance that brings it wholly inside; any other change leaves it
# where it is.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/monitors.sh"
case_name=$2

expect_moved_to() { # WHAT X Y
    wait_for origin_is "$2" "$3" ||
        fail "$1: the window stands at $(window_origin), expected $2 $3; the monitors:
$(monitors_now)"
}

# After a change that must move nothing: the program has taken the change in once it answered
# twice, the second time after whatever it did on the change.
expect_stays_at() { # WHAT X Y
    settle
    settle
    expect_eq "$1" "$(window_origin)" "$2 $3"
}

minimize_with_hot_spot() {
    click_at 215 8
    wait_for minimized || fail "map state after the hot spot: $(map_state), expected IsUnMapped"
}

restore_from_taskbar() {
    xdotool windowactivate "$window"
    wait_until_active
}

case $case_name in
shrink)
    start_display 1024x768
    start_program
    expect_eq "origin at the start" "$(window_origin)" "794 646"
    set_screen_size 1000x700
    expect_moved_to "origin with a corner still on the screen: the least move inside" 770 604
    set_screen_size 800x600
    expect_moved_to "origin after 1024x768 became 800x600" 570 504
    minimize_with_hot_spot
    restore_from_taskbar
    expect_eq "origin after a minimize and restore" "$(window_origin)" "570 504"
    ;;
shrink_while_minimized)
    start_display 1024x768
    start_program
    minimize_with_hot_spot
    set_screen_size 800x600
    restore_from_taskbar
    expect_moved_to "origin restored after the screen shrank" 570 504
    ;;
monitor_removed)
    start_display 2048x768
    set_monitors side:1024x768+1024+0 '*main:1024x768+0+0'
    start_program
    expect_eq "origin at the start" "$(window_origin)" "794 646"
    set_monitors '*side:1024x768+1024+0'
    expect_stays_at "origin once the other monitor is the primary one" 794 646
    xrandr --delmonitor main || fail "xrandr could not remove the monitor"
    expect_moved_to "origin after its monitor went" 1818 672
    ;;
*)
    fail "no case '$case_name'"
    ;;
esac
echo PASS
