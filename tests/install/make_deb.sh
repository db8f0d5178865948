#!/bin/bash
# Makes the Debian package of the build with `cpack -G DEB`, unpacks it into
# a scratch root with `dpkg -x` and keeps its control fields beside it.
#
# Usage: make_deb.sh CPACK BUILD_DIR SCRATCH_DIR
# Leaves the package in SCRATCH_DIR under the name cpack gave it, its
# control fields in SCRATCH_DIR/control and its files in SCRATCH_DIR/root.
# Exits 77 (skipped) when dpkg-deb or dpkg-shlibdeps is not installed.

set -u
. "$(dirname "$0")/../support/checks.sh"

cpack=${1:?usage: make_deb.sh CPACK BUILD_DIR SCRATCH_DIR}
build_dir=${2:?}
scratch=${3:?}

# Whatever an earlier run left is gone first, so that the tests that use
# the package never see a stale one.
rm -rf "$scratch"
need_tools dpkg dpkg-deb dpkg-shlibdeps
mkdir -p "$scratch/cpack"

"$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$scratch/cpack" || exit 1
shopt -s nullglob
debs=("$scratch"/cpack/*.deb)
if [ "${#debs[@]}" -ne 1 ]; then
    echo "FAIL: expected one .deb in $scratch/cpack, found ${#debs[@]}"
    exit 1
fi
deb=$scratch/$(basename "${debs[0]}")
mv "${debs[0]}" "$deb"
rm -rf "$scratch/cpack"
dpkg-deb --field "$deb" >"$scratch/control" || exit 1
dpkg -x "$deb" "$scratch/root" || exit 1
echo "ok: $(sed -n 's/^Package: //p' "$scratch/control") $(sed -n 's/^Version: //p' "$scratch/control") unpacked into $scratch/root"
