#!/bin/bash
# The Debian package: its name, version and
# architecture, dependencies found by dpkg-shlibdeps in the programs
# themselves (the C++ runtime and the Qt libraries) together with the ones
# loaded at run time that it cannot see, each the name of a package this
# machine knows; programs without a library path of their own; and files only
# under /usr.
#
# Usage: deb_control.sh SCRATCH_DIR VERSION

set -u
. "$(dirname "$0")/../support/checks.sh"

scratch=${1:?usage: deb_control.sh SCRATCH_DIR VERSION}
version=${2:?}
control=$scratch/control
[ -f "$control" ] || skip "$control is missing: the package was not made"
cat "$control"
echo

field() {
    sed -n "s/^$1: //p" "$control"
}
[ "$(field Package)" = junction ] && pass "Package" || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] && pass "Version" || fail "Version is '$(field Version)', expected '$version'"
arch=$(dpkg --print-architecture)
[ "$(field Architecture)" = "$arch" ] && pass "Architecture" || fail "Architecture is '$(field Architecture)', expected '$arch'"
[ -f "$scratch/junction_${version}_$arch.deb" ] && pass "file name" ||
    fail "no junction_${version}_$arch.deb in $scratch"

# Package names of the Depends field, without versions or alternatives.
depends=$(field Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/^ *//; s/ *$//' | sed '/^$/d' | sort -u)
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6charts6 qt6-qpa-plugins fonts-liberation fonts-dejavu-core; do
    grep -qx "$package" <<<"$depends" && pass "depends on $package" || fail "Depends does not name $package"
done
# The loadable libraries' own (Qt Charts above), whose packages carry the
# library's major version in their names.
for library in libavcodec libavformat libswscale libgif; do
    grep -qE "^$library[0-9]+\$" <<<"$depends" && pass "depends on $library" || fail "Depends names no $library package"
done
recommends=$(field Recommends | tr ',|' '\n\n' | sed 's/(.*)//; s/^ *//; s/ *$//' | sed '/^$/d' | sort -u)
grep -qx qt6-wayland <<<"$recommends" && pass "recommends qt6-wayland" || fail "Recommends does not name qt6-wayland"
# Every name is a package that dpkg or apt knows here: a misspelt one would
# make the package impossible to install.
for package in $depends $recommends; do
    dpkg-query -W "$package" >/dev/null 2>&1 || apt-cache show "$package" >/dev/null 2>&1 ||
        fail "the package names $package, which neither dpkg nor apt knows"
done

# Debian's Qt is in the system's library folders, so a packaged program
# carries no library path of its own, least of all one into the build folder.
if command -v readelf >/dev/null 2>&1; then
    for program in "$scratch"/root/usr/bin/*; do
        paths=$(readelf -d "$program" | grep -E '\((RPATH|RUNPATH)\)')
        [ -z "$paths" ] && pass "no library path in $(basename "$program")" ||
            fail "$(basename "$program") carries $paths"
    done
fi

outside=$(dpkg-deb --contents "$scratch"/junction_*.deb | awk '{ print $6 }' | grep -v '^\./$' | grep -v '^\./usr/' || true)
[ -z "$outside" ] && pass "every file is under /usr" || fail "files outside /usr: $outside"

finish
