#!/bin/bash
# Bash completes the installed programs' options as their --help lists them,
# and a file name after an option that takes one.
#
# Usage: completion.sh PREFIX
# Exits 77 (skipped) when bash-completion is not installed.

set -u
. "$(dirname "$0")/../support/checks.sh"

prefix=${1:?usage: completion.sh PREFIX}
library=/usr/share/bash-completion/bash_completion
[ -f "$library" ] || skip "bash-completion is not installed"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/trace.csv"

# What bash offers for the words of a command line, the cursor at its end,
# one offer a line.
offers() {
    (
        cd "$work" || exit 1
        PATH=$prefix/bin:$PATH QT_QPA_PLATFORM=offscreen bash --norc --noprofile -c '
            . "$1" && . "$2" || exit 1
            shift 2
            COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
            COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
            completion=$(complete -p "$1") || exit 1
            function=$(sed -n "s/.*-F \([^ ]*\) .*/\1/p" <<<"$completion")
            "$function" "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
            printf "%s\n" "${COMPREPLY[@]}"' bash "$library" "$prefix/share/bash-completion/completions/$1" "$@"
    )
}

# program, the words typed (the last one being completed), the offers
# expected (all of them, sorted; an option that --help names twice is one offer)
while IFS='|' read -r program words expected; do
    # shellcheck disable=SC2086 # the words are split as typed
    got=$(offers "$program" $words 2>&1 | sort -u | tr '\n' ' ' | sed 's/ $//')
    [ "$got" = "$expected" ] && pass "$program $words: $expected" ||
        fail "$program $words: offered '$got', expected '$expected'"
done <<'CASES'
junction-sim|--tic|--tick-ms --ticks
junction-sim|--from-runs-l|--from-runs-list
junction-sim|--trace tr|trace.csv
junction|--pre|--presentation
junction|--scen|--scenario
CASES
finish
