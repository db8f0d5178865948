#!/bin/bash
# The manual pages are those of the programs installed beside them: each
# names the program and its version, and every option that the program's
# --help lists.
#
# Usage: manual_pages.sh PREFIX PROGRAM...
# Exits 77 (skipped) when the build made no manual pages.

set -u
. "$(dirname "$0")/../support/checks.sh"

prefix=${1:?usage: manual_pages.sh PREFIX PROGRAM...}
shift
for program in "$@"; do
    page=$prefix/share/man/man1/$program.1.gz
    [ -f "$page" ] || skip "$page is missing: this build made no manual pages"
    # The page's text without roff's font changes and escaped hyphens.
    text=$(gzip -dc "$page" | sed -e 's/\\f[BIRP]//g' -e 's/\\-/-/g')
    version=$(QT_QPA_PLATFORM=offscreen "$prefix/bin/$program" --version)
    grep -q "^\.TH \"\{0,1\}${program^^}\"\{0,1\} \"\{0,1\}1\"\{0,1\}" <<<"$text" && pass "$program.1 is the page of $program" ||
        fail "$program.1 has no .TH line naming $program in section 1"
    grep -qF "$version" <<<"$text" && pass "$program.1 names '$version'" || fail "$program.1 does not name '$version'"
    options=$(QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$prefix/bin/$program" --help |
        grep -oE '^ +(-[a-zA-Z], )?--[a-z][a-z0-9-]*' | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u)
    [ -n "$options" ] || fail "$program --help lists no options"
    missing=()
    for option in $options; do
        grep -qE -- "(^|[^a-z0-9-])$option([^a-z0-9-]|$)" <<<"$text" || missing+=("$option")
    done
    [ "${#missing[@]}" -eq 0 ] && pass "$program.1 lists all $(wc -w <<<"$options") options of --help" ||
        fail "$program.1 lacks ${missing[*]}"
done
finish
