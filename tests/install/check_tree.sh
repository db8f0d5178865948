#!/bin/bash
# What an installation holds, wherever it was installed to: both programs,
# the menu entry with a program and an icon it can find, the metainfo, the
# icon as SVG and as a PNG of each size (checked by the size written in the
# PNG), the documentation with its changelog, the manual pages and the bash
# completion of both programs, the scenarios, the loadable libraries in
# their folder, the Python module under lib/python3/dist-packages/junction
# (where it was built), and nothing else at the top: no libraries or headers of the
# build's internal targets.
#
# Usage: check_tree.sh PREFIX APP_ID WINDOW_PROGRAM SIM_PROGRAM MODULE_DIR MANUALS [ICON_SIZE...]
# PREFIX is the installation prefix (/usr in an unpacked package), MODULE_DIR
# the loadable libraries' folder relative to it, MANUALS "yes" where the
# build made the manual pages. The PNGs are checked for the sizes given, none
# when none is given.

set -u
. "$(dirname "$0")/../support/checks.sh"

prefix=${1:?usage: check_tree.sh PREFIX APP_ID WINDOW_PROGRAM SIM_PROGRAM MODULE_DIR MANUALS [ICON_SIZE...]}
app_id=${2:?}
window_program=${3:?}
sim_program=${4:?}
module_dir=${5:?}
manuals=${6:?}
shift 6
[ -d "$prefix" ] || skip "$prefix is missing: its setup did not run"

for program in "$window_program" "$sim_program"; do
    [ -x "$prefix/bin/$program" ] && pass "bin/$program" || fail "bin/$program is missing or not executable"
done

desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
[ -f "$metainfo" ] && pass "share/metainfo/$app_id.metainfo.xml" || fail "$metainfo is missing"
if [ -f "$desktop" ]; then
    pass "share/applications/$app_id.desktop"
    exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [ -x "$prefix/bin/$exec_program" ] && pass "the menu's program is installed" ||
        fail "the menu starts '$exec_program', which is not in $prefix/bin"
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] && pass "the menu's icon is installed" ||
        fail "the menu's icon '$icon' is not in the hicolor theme"
else
    fail "$desktop is missing"
fi

[ -f "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" ] && pass "scalable icon" ||
    fail "the scalable icon is missing"
# A PNG's width and height are the big-endian 32-bit numbers at bytes 16 and 20.
for size in "$@"; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    if [ ! -f "$png" ]; then
        fail "the ${size}x${size} icon is missing"
        continue
    fi
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
    [ "$(head -c 4 "$png" | od -An -c | tr -d ' ')" = "211PNG" ] || fail "$png is not a PNG"
    [ "$width" = "$size" ] && [ "$height" = "$size" ] && pass "${size}x${size} icon" ||
        fail "the ${size}x${size} icon is ${width}x${height}"
done

[ -f "$prefix/share/doc/junction/README.md" ] && pass "README" || fail "share/doc/junction/README.md is missing"
# Debian's changelog, compressed as Debian keeps it.
changelog=$prefix/share/doc/junction/changelog.gz
gzip -t "$changelog" 2>/dev/null && gzip -dc "$changelog" | head -n 1 | grep -q '^junction (' &&
    pass "changelog.gz" || fail "share/doc/junction/changelog.gz is missing or not a compressed changelog"
# A manual page for each program, in section 1, compressed.
if [ "$manuals" = yes ]; then
    for program in "$window_program" "$sim_program"; do
        page=$prefix/share/man/man1/$program.1.gz
        gzip -dc "$page" 2>/dev/null | grep -q '^\.TH ' && pass "share/man/man1/$program.1.gz" ||
            fail "share/man/man1/$program.1.gz is missing or not a manual page"
    done
fi
for program in "$window_program" "$sim_program"; do
    grep -q "^complete -F _longopt .*\b$program\b" "$prefix/share/bash-completion/completions/$program" 2>/dev/null &&
        pass "bash completion of $program" || fail "share/bash-completion/completions/$program is missing or completes something else"
done

# The scenarios that come with the program, where the window looks for them
# (bin/../share/junction/scenarios).
scenarios=$(find "$prefix/share/junction/scenarios" -name '*.json' 2>/dev/null | wc -l)
[ "$scenarios" -ge 3 ] && pass "share/junction/scenarios ($scenarios files)" ||
    fail "share/junction/scenarios holds $scenarios scenario files"
[ -f "$prefix/share/doc/junction/doc/junction-sim.md" ] && pass "junction-sim's manual" ||
    fail "share/doc/junction/doc/junction-sim.md is missing"
# The copyright file names the licence by its SPDX identifier, as Debian's
# machine-readable format has it.
copyright=$prefix/share/doc/junction/copyright
if [ ! -f "$copyright" ]; then
    fail "share/doc/junction/copyright is missing"
elif grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" &&
    [ "$(sed -n 's/^License: //p' "$copyright" | sort -u)" = GPL-3.0-or-later ]; then
    pass "copyright file: GPL-3.0-or-later"
else
    fail "share/doc/junction/copyright is not a machine-readable copyright file of GPL-3.0-or-later"
fi

# The loadable libraries that the programs open on demand (video encoders,
# charts, the plots window), where they look for them: bin/../MODULE_DIR.
# Nothing else goes under lib/ but the Python module, where Debian's python3
# finds it.
for module in junction_video_encoders junction_charts junction_plots_window; do
    [ -f "$prefix/$module_dir/$module.so" ] && pass "$module_dir/$module.so" ||
        fail "$module_dir/$module.so is missing"
done
others=$(cd "$prefix" && find lib -type f ! -path "$module_dir/junction_*.so" ! -path 'lib/python3/dist-packages/junction/*' 2>/dev/null | head -n 5 | tr '\n' ' ')
[ -z "$others" ] && pass "nothing else under lib/" || fail "unexpected files under lib/: $others"

for top in "$prefix"/*; do
    case $(basename "$top") in
    bin | share | lib) ;;
    *) fail "unexpected $(basename "$top")/ in the installation: $(cd "$prefix" && find "$(basename "$top")" -type f | head -n 5 | tr '\n' ' ')" ;;
    esac
done

finish
