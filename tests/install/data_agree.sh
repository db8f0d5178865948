#!/bin/bash
# The menu entry, the metainfo and the build agree with each other: the
# names that tie the files together, the program the menu starts, and the
# version of the newest release.
#
# Usage: data_agree.sh SOURCE_DIR APP_ID VERSION WINDOW_PROGRAM SIM_PROGRAM

set -u
. "$(dirname "$0")/../support/checks.sh"

source_dir=${1:?usage: data_agree.sh SOURCE_DIR APP_ID VERSION WINDOW_PROGRAM SIM_PROGRAM}
app_id=${2:?}
version=${3:?}
window_program=${4:?}
sim_program=${5:?}

desktop=$source_dir/data/$app_id.desktop
metainfo=$source_dir/data/$app_id.metainfo.xml
svg=$source_dir/data/icons/$app_id.svg
for file in "$desktop" "$metainfo" "$svg"; do
    [ -f "$file" ] || fail "$file is missing"
done
[ "$failures" -eq 0 ] || finish

# The value of a key of the desktop file's [Desktop Entry] group.
desktop_key() {
    sed -n '/^\[Desktop Entry\]/,/^\[/p' "$desktop" | sed -n "s/^$1=//p"
}

# The window takes no command line, so the menu passes it no field codes.
exec_line=$(desktop_key Exec)
[ "$exec_line" = "$window_program" ] && pass "Exec starts $window_program" ||
    fail "Exec is '$exec_line', expected '$window_program'"
# Qt on X11 names the window's class after the program file, which is how a
# shell ties the window to this menu entry.
wm_class=$(desktop_key StartupWMClass)
[ "$wm_class" = "$window_program" ] && pass "StartupWMClass is the program's name" ||
    fail "StartupWMClass is '$wm_class', expected '$window_program'"
icon=$(desktop_key Icon)
[ "$icon" = "$app_id" ] && pass "Icon is the application id" ||
    fail "Icon is '$icon', expected '$app_id'"

id=$(sed -n 's|^ *<id>\(.*\)</id>|\1|p' "$metainfo")
[ "$id" = "$app_id" ] && pass "metainfo id is the application id" ||
    fail "metainfo id is '$id', expected '$app_id'"
launchable=$(sed -n 's|^ *<launchable type="desktop-id">\(.*\)</launchable>|\1|p' "$metainfo")
[ "$launchable" = "$app_id.desktop" ] && pass "metainfo launches the desktop file" ||
    fail "launchable is '$launchable', expected '$app_id.desktop'"

# The changelog's newest entry is the version being built too.
changelog=$source_dir/data/changelog
changelog_version=$(sed -n '1s/^junction (\([^)]*\)).*/\1/p' "$changelog")
[ "$changelog_version" = "$version" ] && pass "the changelog's newest entry is $version" ||
    fail "the newest entry of data/changelog is '$changelog_version', the project version is '$version'"

# Releases are listed newest first; the newest is the version being built.
newest=$(sed -n 's|^ *<release version="\([^"]*\)".*|\1|p' "$metainfo" | head -n 1)
[ "$newest" = "$version" ] && pass "newest release is $version" ||
    fail "newest release in the metainfo is '$newest', the project version is '$version'"

for program in "$window_program" "$sim_program"; do
    grep -q "<binary>$program</binary>" "$metainfo" && pass "metainfo provides $program" ||
        fail "metainfo does not list the program $program"
done

# The screenshot is the picture that the repository keeps.
screenshot=$(sed -n 's|^ *<image>\(.*\)</image>|\1|p' "$metainfo" | head -n 1)
case $screenshot in
https://*/doc/window.png) pass "screenshot points at doc/window.png" ;;
*) fail "screenshot URL '$screenshot' is not an https address of doc/window.png" ;;
esac
[ -f "$source_dir/doc/window.png" ] || fail "doc/window.png is missing from the repository"

# One licence everywhere: the metainfo's SPDX identifier, the copyright file's
# and the full text in LICENSE.
license=$(sed -n 's|^ *<project_license>\(.*\)</project_license>|\1|p' "$metainfo")
[ "$license" = GPL-3.0-or-later ] && pass "metainfo's project_license is GPL-3.0-or-later" ||
    fail "metainfo's project_license is '$license', not GPL-3.0-or-later"
copyright_licenses=$(sed -n 's/^License: //p' "$source_dir/data/copyright" | sort -u)
[ "$copyright_licenses" = GPL-3.0-or-later ] && pass "data/copyright names GPL-3.0-or-later" ||
    fail "data/copyright names '$copyright_licenses', not GPL-3.0-or-later"
if grep -q '^ *GNU GENERAL PUBLIC LICENSE$' "$source_dir/LICENSE" && grep -q '^ *Version 3, 29 June 2007$' "$source_dir/LICENSE" &&
    grep -q '^ *END OF TERMS AND CONDITIONS$' "$source_dir/LICENSE"; then
    pass "LICENSE holds the GNU GPL, version 3"
else
    fail "LICENSE is not the full text of the GNU GPL, version 3"
fi

finish
