#!/usr/bin/env bash
# junction-sim for Windows, under wine, writes the same bytes as the Linux
# build: each case runs the same commands with both programs, each in a
# folder of its own, and every file they wrote, their stdout, stderr and exit
# statuses are compared byte for byte.
# Usage: sim_same_bytes.sh LINUX_SIM WINDOWS_SIM.exe EMULATOR...
# Left out: the space-time diagram and the plots, whose axis texts come from
# FreeType hinting the same font otherwise without fontconfig on Windows
# (doc/install.md); the frames and the GIF, which carry no text, are in.
set -euo pipefail
linux_sim=$1
windows_sim=$2
shift 2
emulator=("$@")
if [[ ! -x "$linux_sim" ]]; then
    echo "the Linux build's junction-sim is missing ($linux_sim): build it first (script/build)" >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# sim ARGS...: one run in the current case's folder of the side at hand.
sim() {
    local status=0
    if [[ $side == linux ]]; then
        "$linux_sim" "$@" >>stdout 2>>stderr || status=$?
    else
        "${emulator[@]}" "$windows_sim" "$@" >>stdout 2>>stderr || status=$?
    fi
    echo "$status" >>status
}

case_trace() {
    sim --ticks 1500 --seed 7 --set 300:turn=40 --set 700:min-speed=abc --intervene 500:5=30:20 \
        --trace trace.csv --displays displays.csv --detector main:300 --detector branch:450 \
        --detectors passages.csv --timeseries series.csv --every 5 --frame frame.png --json
}
case_stdout() {
    sim --ticks 300 --trace -
}
case_refused() {
    sim --min-speed abc --ticks 10
    sim --ticks 10 --trace same.csv --displays same.csv
}
case_comma() {
    sim --decimal-separator , --max-speed 99,5 --turn 12,5 --ticks 600 --displays displays.csv
    sim --decimal-separator , --min-interval 7,25 --ticks 10
}
case_gif() {
    sim --ticks 80 --video run.gif --video-every 2 --frames frames --every 40
    # A recording alone: the encoders' module is found from the program's
    # folder before any application object exists.
    sim --ticks 30 --video alone.gif
}
case_sweep() {
    sim --sweep turn=10:30:10 --seeds 2 --ticks 400 --runs runs.csv --aggregate aggregate.csv \
        --aggregate-long long.csv --jobs 2
}
case_merge() {
    sim --sweep min-group=1:4:1 --seeds 2 --ticks 300 --shard 1/2 --runs a.csv
    sim --sweep min-group=1:4:1 --seeds 2 --ticks 300 --shard 2/2 --runs b.csv
    sim --from-runs b.csv a.csv --aggregate merged.csv
    sim --sweep min-group=1:4:1 --seeds 2 --ticks 300 --resume a.csv
    sim --sweep min-group=1:4:1 --seeds 2 --ticks 300 --resume b.csv --runs whole.csv
}

failed=0
for name in trace stdout refused comma gif sweep merge; do
    for side in linux windows; do
        mkdir -p "$work/$name/$side"
        (cd "$work/$name/$side" && "case_$name")
    done
    if diff -r "$work/$name/linux" "$work/$name/windows" >"$work/$name.diff"; then
        echo "same bytes: $name ($(cd "$work/$name/linux" && find . -type f | sort | tr '\n' ' '))"
    else
        echo "DIFFERENT: $name"
        head -20 "$work/$name.diff"
        failed=1
    fi
done
exit $failed
