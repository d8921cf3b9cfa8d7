#!/bin/sh
# scripts/setup.sh run by a user with sudo: apt-get gets the non-interactive debconf front end
# although sudo resets the environment, the install is made, and nothing else is done as root
# (no system-wide switch such as update-alternatives). sudo, id, dpkg-query, apt-get and
# apt-cache are stand-ins that record what was run as root, and what apt-get was asked and with
# which front end.
#   usage: setup-with-sudo.sh SOURCE-DIR
set -eu
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
stand_in() { # NAME BODY
    printf '#!/bin/sh\n%s\n' "$2" >"$work/bin/$1"
    chmod +x "$work/bin/$1"
}
stand_in id 'echo 1000'
stand_in sudo 'echo "$*" | cut -d" " -f1-3 >>"'"$work"'/sudo.log"; exec env -i PATH="$PATH" "$@"'
stand_in dpkg-query 'exit 1'
stand_in apt-get 'echo "$1 ${DEBIAN_FRONTEND:-unset}" >>"'"$work"'/apt-get.log"'
stand_in apt-cache 'echo "$2 | 1.0 | http://deb.debian.org/debian bookworm/main amd64 Packages"'

expect_log() { # TASK LOG EXPECTED
    actual=$(cat "$work/$2")
    if [ "$actual" != "$3" ]; then
        printf 'FAIL: for the %s task, %s holds\n%s\ninstead of\n%s\n' "$1" "$2" "$actual" "$3" >&2
        exit 1
    fi
}
for task in run test; do
    rm -f "$work/apt-get.log" "$work/sudo.log"
    PATH="$work/bin:$PATH" sh "$source_dir/scripts/setup.sh" "$task" >/dev/null
    expect_log "$task" apt-get.log "update noninteractive
install noninteractive"
    expect_log "$task" sudo.log "env DEBIAN_FRONTEND=noninteractive apt-get
env DEBIAN_FRONTEND=noninteractive apt-get"
done
echo PASS
