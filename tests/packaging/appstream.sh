#!/bin/sh
# Validates AppStream data as software centres and Debian's tools read it, pedantic hints
# included, on AppStream 0.16 (Debian 12) and 1.0 (Debian 13), and fails on every issue the
# validator names except the two that the project accepts:
#   url-homepage-missing     the project has no homepage, and an address made up to quiet the
#                            validator would send people nowhere (1.0 counts it a warning);
#   unknown-tag developer    AppStream before 1.0 does not know the developer element, which 1.0
#                            asks for in place of developer_name.
#
#   usage: appstream.sh validate METAINFO-FILE
#          appstream.sh validate-tree INSTALL-ROOT
set -eu
command=$1
target=$2

status=0
report=$(appstreamcli "$command" --no-net --pedantic "$target" 2>&1) || status=$?
printf '%s\n' "$report"

accepted=': (url-homepage-missing|unknown-tag developer)$'
# Issue lines read "X: component:line: tag [detail]", indented under the file in a tree report.
unexpected=$(printf '%s\n' "$report" | grep -E '^ *[EWIP]: ' | grep -v -E "$accepted" || true)
if [ -n "$unexpected" ]; then
    echo "FAIL: AppStream names issues that the project does not accept:" >&2
    printf '%s\n' "$unexpected" >&2
    exit 1
fi
# The missing homepage is the one accepted issue that fails a validation; any other failure
# without an issue line is the validator's own.
if [ "$status" -ne 0 ] && ! printf '%s\n' "$report" | grep -q -E '^ *W: .*: url-homepage-missing$'; then
    echo "FAIL: appstreamcli $command ended with status $status" >&2
    exit 1
fi
echo PASS
