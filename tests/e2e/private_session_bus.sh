#!/bin/sh
# Runs a command in a D-Bus session of its own, with a runtime folder of its own: the
# accessibility bus puts its socket there, and tests that run side by side must not share one.
set -eu
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$@"
