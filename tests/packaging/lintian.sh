#!/bin/sh
# Checks the built package with lintian: any error, warning or pedantic tag fails.
#
# Lintian on Debian 13 also validates the package's AppStream data, as one verdict for the whole
# tree, and that verdict is "failed" for the missing homepage alone, which the project accepts
# (see appstream.sh). There the tree is validated by appstream.sh instead, which fails on every
# other issue, and lintian's verdict is left out; Debian 12's lintian has no such check.
set -eu
deb=$(ls "$1"/quorvel_*.deb)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

dpkg-deb -x "$deb" "$root"
sh "$(dirname "$0")/appstream.sh" validate-tree "$root"

tree_verdict=appstream-metadata-validation-failed
if lintian-explain-tags "$tree_verdict" >/dev/null 2>&1; then
    set -- --suppress-tags "$tree_verdict"
else
    set --
fi
lintian --pedantic --info --fail-on error,warning,pedantic "$@" "$deb"
echo PASS
