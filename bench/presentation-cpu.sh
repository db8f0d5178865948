#!/usr/bin/env bash
# The CPU the window costs with the presentation view at 1x, on an X server
# of its own (Xvfb with openbox as the window manager, as a desktop has one).
#
#   bench/presentation-cpu.sh [--size WxH] [--scale F] [--runs N] [--seconds S]
#                             [--settle S] [--bin PATH] [--alone] [--shot FILE]
#                             [--perf FILE]
#
# Each run starts a fresh X server of the size asked for (default 1920x1080,
# 24 bits), openbox, and the window with --steady-clock --presentation (or,
# with --alone, the window alone), waits --settle seconds (default 4) for the
# start-up, then takes the CPU time (user + system, from /proc/PID/stat) that
# the window's process and the X server spend over --seconds (default 20),
# as % of a core. --runs (default 3) runs, then the median of each.
# --scale sets QT_SCALE_FACTOR (a screen of that pixel density). --shot FILE
# takes, instead, one screenshot of the whole screen after the settling time;
# --perf FILE records, instead, a profile of the window with call graphs over
# --seconds (perf record -g; read it with perf report -i FILE).
# The window is build/bin/junction unless --bin says otherwise.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
size=1920x1080
scale=
runs=3
seconds=20
settle=4
bin=$root/build/bin/junction
view=(--presentation)
shot=
profile=
while [[ $# -gt 0 ]]; do
    case $1 in
    --size) size=$2; shift 2 ;;
    --scale) scale=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --settle) settle=$2; shift 2 ;;
    --bin) bin=$2; shift 2 ;;
    --alone) view=(); shift ;;
    --shot) shot=$2; shift 2 ;;
    --perf) profile=$2; shift 2 ;;
    *) echo "presentation-cpu.sh: unknown argument '$1'" >&2; exit 2 ;;
    esac
done
for tool in Xvfb openbox xprop; do
    command -v "$tool" >/dev/null 2>&1 || { echo "presentation-cpu.sh: $tool is not installed" >&2; exit 2; }
done
[[ -x $bin ]] || { echo "presentation-cpu.sh: no window at $bin (build first)" >&2; exit 2; }
if [[ -n $shot ]]; then
    command -v import >/dev/null 2>&1 || { echo "presentation-cpu.sh: import (imagemagick) is not installed" >&2; exit 2; }
fi

# shellcheck source=../tests/support/checks.sh
. "$root/tests/support/checks.sh"
start_work
# Ends the processes of one run; the work folder stays for the next.
end_all() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    pids=()
}

# utime + stime of process $1 in clock ticks (fields 14 and 15 of its stat
# file, counted after the command name's closing parenthesis).
cpu_ticks() {
    local stat
    stat=$(<"/proc/$1/stat")
    stat=${stat##*) }
    # shellcheck disable=SC2086
    set -- $stat
    echo $((${12} + ${13}))
}

# Starts Xvfb, openbox and the window; sets xvfb and app to their ids.
start_all() {
    start_desktop "$size" >&2 || exit 1
    if [[ -n $scale ]]; then
        QT_SCALE_FACTOR=$scale "$bin" --steady-clock "${view[@]}" >"$work/app.log" 2>&1 &
    else
        "$bin" --steady-clock "${view[@]}" >"$work/app.log" 2>&1 &
    fi
    app=$!
    pids+=("$app")
}

if [[ -n $shot ]]; then
    start_all
    sleep "$settle"
    import -window root "$shot"
    echo "$shot"
    exit 0
fi

if [[ -n $profile ]]; then
    start_all
    sleep "$settle"
    perf record ${PERF_ARGS:--g} -p "$app" -o "$profile" -- sleep "$seconds" >"$work/perf.log" 2>&1 || { cat "$work/perf.log" >&2; exit 1; }
    echo "$profile"
    exit 0
fi

hz=$(getconf CLK_TCK)
app_figures=() x_figures=()
for run in $(seq "$runs"); do
    start_all
    sleep "$settle"
    kill -0 "$app" 2>/dev/null || { cat "$work/app.log" >&2; exit 1; }
    app0=$(cpu_ticks "$app")
    x0=$(cpu_ticks "$xvfb")
    t0=$(date +%s%N)
    sleep "$seconds"
    app1=$(cpu_ticks "$app")
    x1=$(cpu_ticks "$xvfb")
    t1=$(date +%s%N)
    end_all
    percent() { awk -v t="$1" -v hz="$hz" -v ns=$((t1 - t0)) 'BEGIN { printf "%.2f", 100 * t / hz / (ns / 1e9) }'; }
    app_figures+=("$(percent $((app1 - app0)))")
    x_figures+=("$(percent $((x1 - x0)))")
    echo "run $run: window ${app_figures[-1]} %, X server ${x_figures[-1]} %" >&2
done
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
label="with the presentation view"
[[ ${#view[@]} -eq 0 ]] && label="the window alone"
echo "| $label, $size${scale:+, scale $scale} | ${app_figures[*]} | $(median "${app_figures[@]}") % | ${x_figures[*]} | $(median "${x_figures[@]}") % |"
