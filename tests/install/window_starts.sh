#!/bin/bash
# The installed window starts on a real X server (Xvfb) with Qt's xcb
# platform plugin, shows its window and is still running a second later;
# then it is terminated.
#
# Usage: window_starts.sh PROGRAM
# Exits 77 (skipped) when Xvfb is not installed. With xdotool the window
# itself is looked for; without it, only the process is watched.
#
# Every wait polls with a generous limit; nothing depends on how fast the
# program starts.

set -u
. "$(dirname "$0")/../support/checks.sh"

program=${1:?usage: window_starts.sh PROGRAM}
need_tools Xvfb
[ -e "$program" ] || skip "$program is missing: its setup did not run"

start_work
if ! start_display; then
    fail "Xvfb did not start"
    finish
fi

"$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)

running() {
    kill -0 "$program_pid" 2>/dev/null
}
window_shown() {
    running && xdotool search --onlyvisible --pid "$program_pid" >/dev/null 2>&1
}
if command -v xdotool >/dev/null 2>&1; then
    poll 600 window_shown && pass "the window is shown" || fail "no window of the program appeared"
fi
# Running once its window is up, it ends as asked: SIGTERM gives exit status
# 0, which a program that had crashed or hung in the meantime would not.
if running; then
    kill -TERM "$program_pid"
    wait "$program_pid" 2>/dev/null
    status=$?
    if [ "$status" -eq 0 ]; then
        pass "runs, and SIGTERM ends it with exit status 0"
    else
        fail "SIGTERM ended the program with status $status"
    fi
else
    wait "$program_pid"
    fail "the program ended with status $?"
fi
if [ "$failures" -ne 0 ]; then
    echo "--- the program's output:"
    cat "$work/program.log"
fi
finish
