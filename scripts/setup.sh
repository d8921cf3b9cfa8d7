#!/bin/sh
# Installs the Debian packages that a task needs; does nothing when all of them are present.
#   scripts/setup.sh run        building and running the program
#   scripts/setup.sh display    the virtual X server that the run command falls back to
#   scripts/setup.sh package    building the Debian package
#   scripts/setup.sh fuzz       building the libFuzzer targets with clang
#   scripts/setup.sh window-managers   the window managers the end-to-end tests run under
#   scripts/setup.sh windows    cross-building the Windows program and its packages, and Wine to
#                               run and test it (scripts/qt-mingw.sh then builds Qt for it)
#   scripts/setup.sh test       run, display and package, the window managers, windows, and
#                               everything the tests and benchmarks need; the default
# Several tasks may be named at once. Every name is one that Debian 12 and 13 both have: none
# carries a release's version.
set -eu

# Building and running the program.
run_packages="g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
libxcb1-dev libfontconfig-dev fonts-dejavu-core"

# A virtual X server with a window manager, the input tool and the screenshot.
display_packages="xvfb xauth openbox xdotool x11-utils imagemagick"

# The Debian package: its build flags and library dependencies.
package_packages="dpkg-dev file"

# The libFuzzer targets: the release's default clang and its sanitizer and fuzzer runtime (the
# unversioned name follows clang's version), and what configuring the tests' tree asks for.
fuzz_packages="clang libclang-rt-dev libgtest-dev libgmock-dev"

# Wine, which runs the Windows build's tests. A release may have none (Debian's testing release at
# times): it is then left out, and the Windows build keeps only the tests that need no Wine.
wine_packages="wine wine64 fonts-wine"

# The window managers people run that treat a fixed window each in its own way, besides openbox;
# Xwayland for the program under mutter as a Wayland compositor, as GNOME runs it.
window_manager_packages="xfwm4 mutter xwayland kwin-x11 fluxbox icewm"

# The Windows program: MinGW-w64 with the posix thread model, what fetching and building Qt's
# source needs, the installer's compiler, Qt's catalogues to ship with it, and Wine with the
# fonts Windows programs expect.
windows_packages="g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix dpkg-dev perl python3
nsis libgtest-dev qt6-translations-l10n $wine_packages"

# The tests, the sanitizer pass and the benchmarks, on top of run, display and package. The
# sanitizer pass builds with g++, whose runtime comes with it.
test_packages="clang-format
libgtest-dev libgmock-dev libbenchmark-dev python3
xclip libx11-dev x11-xserver-utils
desktop-file-utils appstream lintian
at-spi2-core python3-pyatspi dbus dbus-x11 x11-xkb-utils
qt6-translations-l10n qt6-gtk-platformtheme
weston qt6-wayland"

[ $# -gt 0 ] || set -- test
packages=""
for task in "$@"; do
    case $task in
    run) packages="$packages $run_packages" ;;
    display) packages="$packages $display_packages" ;;
    package) packages="$packages $run_packages $package_packages" ;;
    fuzz) packages="$packages $run_packages $fuzz_packages" ;;
    window-managers) packages="$packages $display_packages $window_manager_packages" ;;
    windows) packages="$packages $run_packages $display_packages $windows_packages" ;;
    test) packages="$packages $run_packages $display_packages $package_packages $test_packages $window_manager_packages $windows_packages" ;;
    *)
        echo "setup: unknown task '$task' (run, display, package, fuzz, window-managers, windows or test)" >&2
        exit 1
        ;;
    esac
done

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
else
    as_root=none
fi

missing=""
for p in $packages; do
    case " $missing " in *" $p "*) continue ;; esac
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -n "$missing" ] || exit 0

if [ "$as_root" = none ]; then
    echo "setup: these packages are missing and neither root nor sudo is available:$missing" >&2
    exit 1
fi

# sudo resets the environment: the setting goes on the command line, or debconf could stop to ask.
$as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
absent=""
for p in $wine_packages; do
    case " $missing " in *" $p "*) ;; *) continue ;; esac
    apt-cache madison "$p" 2>/dev/null | grep -q ' Packages$' && continue
    absent="$absent $p"
    missing=$(echo " $missing " | sed "s/ $p / /; s/^ *//; s/ *$//")
    [ -z "$missing" ] || missing=" $missing"
done
[ -z "$absent" ] ||
    echo "setup: this release has no$absent; the Windows build's tests under Wine are left out"
[ -n "$missing" ] || exit 0
echo "setup: installing$missing"
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
