#!/bin/bash
# The Debian package as Debian's own checker sees it: lintian reports no
# error and no warning.
#
# Usage: lintian.sh SCRATCH_DIR
# Exits 77 (skipped) when lintian is not installed or the package was not made.

set -u
. "$(dirname "$0")/../support/checks.sh"

scratch=${1:?usage: lintian.sh SCRATCH_DIR}
need_tools lintian
shopt -s nullglob
debs=("$scratch"/junction_*.deb)
[ "${#debs[@]}" -eq 1 ] || skip "no package in $scratch: its setup did not run"

# lintian refuses to run as root unless told that it may.
as_root=()
[ "$(id -u)" -eq 0 ] && as_root=(--allow-root)
# Its own folder for what it unpacks, so that two builds' tests do not meet.
export TMPDIR=$scratch/lintian-tmp
rm -rf "$TMPDIR" && mkdir -p "$TMPDIR"
if output=$(lintian "${as_root[@]}" --fail-on error,warning --display-level '>=warning' "${debs[0]}" 2>&1); then
    [ -n "$output" ] && echo "$output"
    pass "lintian: no error or warning in $(basename "${debs[0]}")"
else
    echo "$output"
    fail "lintian reports the lines above"
fi
rm -rf "$TMPDIR"
finish
