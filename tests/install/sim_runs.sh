#!/bin/bash
# The installed junction-sim runs on its own: it names the project version,
# and a short run gives byte for byte the summary, the trace and the last
# frame of the junction-sim in the build folder. The frame needs Qt's
# offscreen platform plugin, which the installed program has to find by
# itself.
#
# Usage: sim_runs.sh INSTALLED_SIM BUILT_SIM VERSION

set -u
. "$(dirname "$0")/../support/checks.sh"

installed=${1:?usage: sim_runs.sh INSTALLED_SIM BUILT_SIM VERSION}
built=${2:?}
version=${3:?}
[ -e "$installed" ] || skip "$installed is missing: its setup did not run"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

output=$("$installed" --version 2>&1)
status=$?
[ "$status" -eq 0 ] && [ "$output" = "junction-sim $version" ] && pass "--version" ||
    fail "--version printed '$output' with status $status, expected 'junction-sim $version'"

# A run that turns cars off and reads a changed setting on the way. Each
# program runs in a folder of its own with the same file names, so that the
# command lines in the summaries' and the frames' provenance are the same too.
# The GIF and the fundamental diagram come from the loadable libraries, which
# the installed program has to find beside it.
args=(--ticks 300 --turn 40 --set 100:max-speed=60 --json --trace run.csv --frame run.png --video run.gif
    --fundamental fundamental.png)
run() {
    mkdir -p "$work/$2"
    (cd "$work/$2" && "$1" "${args[@]}") >"$work/$2.json" 2>"$work/$2.err"
    mv "$work/$2/run.csv" "$work/$2.csv" 2>/dev/null
    mv "$work/$2/run.png" "$work/$2.png" 2>/dev/null
    mv "$work/$2/run.gif" "$work/$2.gif" 2>/dev/null
    mv "$work/$2/fundamental.png" "$work/$2.fundamental.png" 2>/dev/null
}
run "$installed" installed
status=$?
[ "$status" -eq 0 ] && pass "a short run" || { fail "a short run exited with $status"; cat "$work/installed.err"; }
run "$built" built || fail "the built junction-sim failed the same run"
[ -s "$work/installed.csv" ] || fail "the installed junction-sim wrote no trace"
cmp -s "$work/installed.json" "$work/built.json" && pass "same summary as the build" ||
    fail "summaries differ: $(cat "$work/installed.json") against $(cat "$work/built.json")"
cmp -s "$work/installed.csv" "$work/built.csv" && pass "same trace as the build" ||
    fail "the traces differ"
[ -s "$work/installed.png" ] || fail "the installed junction-sim wrote no frame"
cmp -s "$work/installed.png" "$work/built.png" && pass "same frame as the build" ||
    fail "the frames differ"
[ -s "$work/installed.gif" ] && cmp -s "$work/installed.gif" "$work/built.gif" && pass "same video as the build" ||
    fail "the installed junction-sim wrote no video, or another one than the build's"
[ -s "$work/installed.fundamental.png" ] && cmp -s "$work/installed.fundamental.png" "$work/built.fundamental.png" &&
    pass "same fundamental diagram as the build" ||
    fail "the installed junction-sim wrote no fundamental diagram, or another one than the build's"

finish
