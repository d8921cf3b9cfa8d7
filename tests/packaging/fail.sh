# The packaging checks' way to stop: the reason on stderr, then status 1. Sourced by each check.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
