#!/bin/bash
# What a start loads, as the dynamic loader reports it (LD_DEBUG=libs): a
# plain run of junction-sim and the window up to its first frame load neither
# FFmpeg, giflib, Qt Charts nor the program's loadable libraries of them (nor,
# in junction-sim, Qt Widgets); a video, a fundamental diagram and a sweep's
# plot load exactly the library each needs, found beside the program.
#
# Usage: loaded_libraries.sh SIM_PROGRAM WINDOW_PROGRAM
# Exits 77 (skipped) where the loader does not know LD_DEBUG (not glibc).

set -u
. "$(dirname "$0")/../support/checks.sh"

sim=$(realpath "${1:?usage: loaded_libraries.sh SIM_PROGRAM WINDOW_PROGRAM}")
window=$(realpath "${2:?}")
start_work
cd "$work" || exit 1

LD_DEBUG=libs "$sim" --version >/dev/null 2>"$work/probe.log"
grep -q 'calling init' "$work/probe.log" || skip "the loader does not report with LD_DEBUG=libs"

# The libraries that a run's loader log ($1) initialised, one a line.
loaded() {
    sed -n 's/.*calling init: //p' "$1" | sed 's|.*/||'
}
# Checks that the log $1 of run $2 shows none of the libraries matching $3.
loads_none() {
    local found
    found=$(loaded "$1" | grep -E "$3" | tr '\n' ' ')
    [ -z "$found" ] && pass "$2 loads none of $3" || fail "$2 loads $found"
}
# Checks that the log $1 of run $2 shows each library matching one of $3...
loads_each() {
    local log=$1 run=$2 library
    shift 2
    for library in "$@"; do
        loaded "$log" | grep -qE "$library" && pass "$run loads $library" || fail "$run does not load $library"
    done
}

heavy='libav|libswscale|libgif|libQt6Charts|junction_'
LD_DEBUG=libs "$sim" --ticks 1 >/dev/null 2>"$work/ticks1.log" || fail "--ticks 1 failed"
loads_none "$work/ticks1.log" "--ticks 1" "$heavy|libQt6Widgets"
LD_DEBUG=libs "$sim" --trace trace.csv --displays displays.csv --frame frame.png >/dev/null 2>"$work/plain.log" ||
    fail "a default run with a trace and a frame failed"
loads_none "$work/plain.log" "a default run with a trace and a frame" "$heavy|libQt6Widgets"

LD_DEBUG=libs "$sim" --ticks 20 --video video.gif >/dev/null 2>"$work/gif.log" || fail "--video video.gif failed"
loads_each "$work/gif.log" "--video video.gif" 'junction_video_encoders' 'libgif'
loads_none "$work/gif.log" "--video video.gif" 'libQt6Charts|junction_charts'
LD_DEBUG=libs "$sim" --ticks 20 --video video.mp4 >/dev/null 2>"$work/mp4.log" || fail "--video video.mp4 failed"
loads_each "$work/mp4.log" "--video video.mp4" 'junction_video_encoders' 'libavcodec'
LD_DEBUG=libs "$sim" --ticks 400 --fundamental fundamental.png >/dev/null 2>"$work/fundamental.log" ||
    fail "--fundamental failed"
loads_each "$work/fundamental.log" "--fundamental" 'junction_charts' 'libQt6Charts' 'libQt6Widgets'
loads_none "$work/fundamental.log" "--fundamental" 'libav|libgif|junction_video'
LD_DEBUG=libs "$sim" --sweep turn=0:20:10 --ticks 100 --plot plot.png >/dev/null 2>"$work/plot.log" ||
    fail "--plot failed"
loads_each "$work/plot.log" "a sweep's --plot" 'junction_charts' 'libQt6Charts'
for file in trace.csv frame.png video.gif video.mp4 fundamental.png plot.png; do
    [ -s "$file" ] || fail "$file was not written"
done

# The window on Qt's offscreen platform, up to the report of its first frame.
QT_QPA_PLATFORM=offscreen JUNCTION_STARTUP_REPORT=1 LD_DEBUG=libs "$window" >/dev/null 2>"$work/window.log" &
pids+=($!)
first_frame() {
    grep -q '^first frame after' "$work/window.log"
}
if poll 600 first_frame; then
    pass "the window reported its first frame"
    loads_none "$work/window.log" "the window" "$heavy"
    loads_each "$work/window.log" "the window" 'libQt6Widgets'
else
    fail "the window reported no first frame"
fi

finish
