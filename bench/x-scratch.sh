# Sourced by the benchmark scripts after setting root: a scratch folder with a private runtime
# folder, the X session script, and a cleanup on exit that calls the caller's bench_stop (for
# what else it started), ends the X session and removes the folder.
scratch=$(mktemp -d)
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR="$scratch/runtime"
x_session_dir=$scratch
. "$root/scripts/x-session.sh"
bench_stop() { :; }
cleanup() {
    bench_stop
    for pid in $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap cleanup EXIT INT TERM
