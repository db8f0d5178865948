#!/bin/bash
# The NSIS installer, run silently under wine64 in a prefix of its own:
# it installs the portable folder's files into the folder given, a Start menu
# entry and an entry among the installed programs; the installed programs
# start (junction --version, and a junction-sim trace with the Linux build's
# bytes); the uninstaller removes the files, the entry and the shortcut.
# Usage: installer_test.sh SETUP.exe PORTABLE_FOLDER LINUX_SIM
# Exits 77 (skipped) when wine64 is missing.
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../support/checks.sh"
setup=${1:?usage: installer_test.sh SETUP.exe PORTABLE_FOLDER LINUX_SIM}
folder=${2:?usage: installer_test.sh SETUP.exe PORTABLE_FOLDER LINUX_SIM}
runner=${3:?usage: installer_test.sh SETUP.exe PORTABLE_FOLDER LINUX_SIM}
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
[ -x "$wine" ] || skip "wine64 is not installed"
for file in "$setup" "$folder/bin/junction.exe"; do
    if [ ! -e "$file" ]; then
        echo "FAIL: $file is missing (script/windows package makes it)"
        exit 1
    fi
done

start_work
wine_run() { "$here/../../script/wine-run" "$work/prefix" "$@"; }
if ! wine_run cmd /c exit >/dev/null 2>&1; then
    echo "FAIL: the wine prefix could not be set up"
    exit 1
fi
export WINEPREFIX=$work/prefix
trap '"$(command -v wineserver || echo /usr/lib/wine/wineserver)" -k 2>/dev/null; end_work' EXIT
target=$WINEPREFIX/drive_c/JT
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\JunctionTraffic'

# /D= is the last argument, unquoted, as NSIS wants it.
if wine_run "$setup" /S '/D=C:\JT' >"$work/setup.log" 2>&1; then
    pass "the installer ran"
else
    fail "the installer failed: $(cat "$work/setup.log")"
fi
# The user's Start menu, which the installer may have been the first to fill.
menu=$(find "$WINEPREFIX/drive_c/users" -maxdepth 7 -type d -path '*Start Menu/Programs' | head -1)
missing=$(cd "$folder" && find . -type f | while read -r file; do [ -e "$target/$file" ] || echo "$file"; done)
if [ -z "$missing" ]; then pass "every file of the portable folder is installed"; else fail "not installed: $missing"; fi
for file in uninstall.exe; do
    if [ -e "$target/$file" ]; then pass "$file is installed"; else fail "no $file"; fi
done
if [ -n "$menu" ] && [ -e "$menu/Junction traffic.lnk" ]; then
    pass "the Start menu entry is there"
else
    fail "no Start menu entry in ${menu:-the Start menu}"
fi
if wine_run reg query "$key" 2>/dev/null | tr -d '\r' | grep -q 'DisplayName.*Junction traffic'; then
    pass "the installed programs list it"
else
    fail "no uninstall entry $key"
fi

version=$(wine_run 'C:\JT\bin\junction.exe' --version 2>/dev/null | tr -d '\r')
if [[ "$version" == "junction "[0-9]* ]]; then pass "the installed window starts: $version"; else fail "junction --version gave '$version'"; fi
mkdir -p "$work/linux" "$work/windows"
(cd "$work/linux" && "$runner" --ticks 300 --trace trace.csv >/dev/null)
(cd "$work/windows" && wine_run 'C:\JT\bin\junction-sim.exe' --ticks 300 --trace trace.csv --spacetime st.png >/dev/null 2>&1)
if cmp -s "$work/linux/trace.csv" "$work/windows/trace.csv"; then
    pass "the installed junction-sim writes the Linux build's trace"
else
    fail "the installed junction-sim's trace differs or is missing"
fi
if [ -s "$work/windows/st.png" ]; then pass "and draws a space-time diagram"; else fail "no space-time diagram"; fi

wine_run 'C:\JT\uninstall.exe' /S >/dev/null 2>&1
# The uninstaller copies itself away and returns at once: its end is awaited.
removed() { [ ! -e "$target" ]; }
if poll 600 removed; then pass "the uninstaller removes the folder"; else fail "left behind: $(find "$target" | head -5)"; fi
if [ ! -e "$menu/Junction traffic.lnk" ]; then pass "and the Start menu entry"; else fail "the Start menu entry stays"; fi
if ! wine_run reg query "$key" >/dev/null 2>&1; then pass "and the uninstall entry"; else fail "the uninstall entry stays"; fi
finish
