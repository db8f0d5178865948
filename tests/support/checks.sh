# Sourced by the test scripts: counts failed checks and reports them, waits
# by polling, and starts a display of the script's own. A script calls fail
# or pass for each check and ends with finish.

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
pass() {
    echo "ok: $*"
}
skip() {
    echo "SKIP: $*"
    exit 77
}
finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed"
        exit 1
    fi
    exit 0
}
# Needs every named tool on PATH, or skips the whole script.
need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
    done
}

# Waits until the command succeeds, up to $1 tenths of a second.
poll() {
    local tries=$1
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# A work folder and the processes to end with the script: start_work makes
# $work and ends every pid in pids, then removes $work, on exit.
start_work() {
    work=$(mktemp -d)
    pids=()
    trap end_work EXIT
}
end_work() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$work"
}

# Starts an X server of the script's own (Xvfb picks a free display number),
# its screen $1 (WxH, default 1024x768) at 24 bits, and points DISPLAY and Qt
# at it; xvfb is the server's process id. Returns 1, with the server's log, when it
# does not come up. -noreset: an X server resets when its last client leaves,
# and refuses connections while it does, so a window manager started just
# after a probe (xprop) closed could fail to open the display.
start_display() {
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    pids+=("$xvfb")
    if ! poll 300 test -s "$work/display"; then
        cat "$work/xvfb.log"
        return 1
    fi
    export DISPLAY=":$(head -n 1 "$work/display")"
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
}

# True once a window manager has put its check window on the root.
window_managed() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

# start_display (its screen $1), then openbox as the window manager where it is installed,
# waited for (up to 150 s: the machine may be busy) until it manages the
# display. Returns 1, with openbox's log, when it ends or does not come up.
start_desktop() {
    start_display "$@" || return 1
    command -v openbox >/dev/null 2>&1 || return 0
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    local openbox=$!
    pids+=("$openbox")
    command -v xprop >/dev/null 2>&1 || return 0
    for _ in $(seq 1500); do
        window_managed && return 0
        kill -0 "$openbox" 2>/dev/null || break
        sleep 0.1
    done
    echo "openbox did not take the display; openbox.log:"
    cat "$work/openbox.log"
    return 1
}
