#!/bin/bash
# The portable folder holds every DLL that its programs, its modules
# (lib/junction) and its Qt plugins import, but Windows' own, and the plugins
# that Qt loads for the window and for junction-sim; qt.conf points Qt at them.
# Usage: folder_test.sh PORTABLE_FOLDER OBJDUMP
set -u
. "$(dirname "$0")/../support/checks.sh"
folder=${1:?usage: folder_test.sh PORTABLE_FOLDER OBJDUMP}
objdump=${2:?usage: folder_test.sh PORTABLE_FOLDER OBJDUMP}
if [ ! -e "$folder/bin/junction.exe" ]; then
    echo "FAIL: no portable folder at $folder (script/windows package makes it)"
    exit 1
fi
# Windows' own libraries, which every Windows has.
system='^(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|comdlg32|ws2_32|winmm|imm32|dwmapi|uxtheme|version|shlwapi|setupapi|msvcrt|mpr|netapi32|userenv|wtsapi32|d3d11|dxgi|d3d9|dwrite|d2d1|authz|psapi|crypt32|bcrypt|ntdll|comctl32|winspool\.drv|shcore|api-ms-win-.*)\.dll$'
for need in bin/junction.exe bin/junction-sim.exe bin/qt.conf bin/plugins/platforms/qwindows.dll \
    bin/plugins/platforms/qoffscreen.dll bin/plugins/styles/qwindowsvistastyle.dll bin/plugins/imageformats/qgif.dll \
    lib/junction/junction_charts.dll lib/junction/junction_plots_window.dll lib/junction/junction_video_encoders.dll \
    lib/fonts/DejaVuSans.ttf bin/Qt6Charts.dll; do
    if [ -e "$folder/$need" ]; then pass "$need"; else fail "$need is missing"; fi
done
while read -r file; do
    for dll in $("$objdump" -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p'); do
        lower=$(echo "$dll" | tr 'A-Z' 'a-z')
        [[ "$lower" =~ $system ]] && continue
        [ -e "$folder/bin/$dll" ] || fail "${file#"$folder"/} imports $dll, which is not in bin/"
    done
done < <(find "$folder" -name '*.exe' -o -name '*.dll')
[ "$failures" -eq 0 ] && pass "every DLL imported is in bin/ or is Windows' own"
if grep -q '^Plugins = bin/plugins$' "$folder/bin/qt.conf"; then pass "qt.conf points at bin/plugins"; else fail "qt.conf: $(cat "$folder/bin/qt.conf")"; fi
finish
