#!/bin/sh
# scripts/setup.sh run by a user with sudo: apt-get gets the non-interactive debconf front end
# although sudo resets the environment, and the install is made. sudo, id, dpkg-query and apt-get
# are stand-ins that record what apt-get was asked and with which front end.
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
stand_in sudo 'exec env -i PATH="$PATH" "$@"'
stand_in dpkg-query 'exit 1'
stand_in apt-get 'echo "$1 ${DEBIAN_FRONTEND:-unset}" >>"'"$work"'/apt-get.log"'

PATH="$work/bin:$PATH" sh "$source_dir/scripts/setup.sh" run >/dev/null
expected="update noninteractive
install noninteractive"
actual=$(cat "$work/apt-get.log")
if [ "$actual" != "$expected" ]; then
    printf 'FAIL: apt-get was called as\n%s\ninstead of\n%s\n' "$actual" "$expected" >&2
    exit 1
fi
echo PASS
