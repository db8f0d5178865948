#!/usr/bin/env bash
# SIGKILL at random moments, as the OOM killer or a lost node ends a shard:
# each trial starts a sweep with --resume (nothing there yet), kills it with
# SIGKILL at a random moment of its way (once its journal holds a random
# number of runs), one to three times, each time going on with --resume, and
# then lets it finish: the runs file and the aggregate must be the
# uninterrupted sweep's, byte for byte, and no journal may stay. The moments
# come from bash's RANDOM, seeded from /dev/urandom and printed, so that a
# failure replays with JUNCTION_KILL_SEED=SEED.
# Usage: kill_test.sh BIN_DIR [TRIALS]
set -euo pipefail
bin=$(realpath "$1")
trials=${2:-24}
seed=${JUNCTION_KILL_SEED:-$(od -An -N2 -tu2 /dev/urandom | tr -d ' ')}
echo "kill_test: the moments are seeded with $seed (JUNCTION_KILL_SEED=$seed replays them)"
RANDOM=$seed
work=$(mktemp -d "${TMPDIR:-/tmp}/junction-kill-XXXXXX")
pid=
cleanup() {
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "kill_test: $* (JUNCTION_KILL_SEED=$seed replays it)" >&2
    exit 1
}
sim=$bin/junction-sim
# 168 runs of a few milliseconds each on two jobs: about a second.
sweep=(--sweep turn=0:100:5 --seeds 8 --ticks 12000 --jobs 2)
runs=168
"$sim" "${sweep[@]}" --runs "$work/expected.csv" --aggregate "$work/expected-aggregate.csv"

rows() { [ -e "$1" ] && echo $(($(grep -c '' "$1") - 1)) || echo 0; }
killed=0
for trial in $(seq "$trials"); do
    dir=$work/trial-$trial
    mkdir "$dir"
    for k in $(seq $((1 + RANDOM % 3))); do
        # A random moment of the sweep's way: once the journal holds a
        # random number of the runs still to do, give or take the 2 ms
        # between two looks.
        have=$(rows "$dir/runs.csv.journal")
        [ "$have" -lt $((runs - 1)) ] || break
        target=$((have + 1 + RANDOM % (runs - 1 - have)))
        "$sim" "${sweep[@]}" --resume "$dir/runs.csv" 2>>"$dir/errors.txt" &
        pid=$!
        deadline=$((SECONDS + 120))
        while [ "$(rows "$dir/runs.csv.journal")" -lt "$target" ] && kill -0 "$pid" 2>/dev/null; do
            [ $SECONDS -lt $deadline ] || fail "trial $trial: the journal did not reach $target runs within 120 s"
            sleep 0.002
        done
        kill -KILL "$pid" 2>/dev/null || true
        status=0
        { wait "$pid"; } 2>/dev/null || status=$?
        pid=
        # 137: ended by the SIGKILL, not done before it.
        [ "$status" -eq 137 ] && killed=$((killed + 1))
        echo "kill_test: trial $trial, SIGKILL $k at $target runs (status $status): $(rows "$dir/runs.csv.journal") runs in the journal"
    done
    "$sim" "${sweep[@]}" --resume "$dir/runs.csv" --aggregate "$dir/aggregate.csv" 2>>"$dir/errors.txt" \
        || fail "trial $trial: the last --resume failed: $(cat "$dir/errors.txt")"
    cmp "$work/expected.csv" "$dir/runs.csv" || fail "trial $trial: the runs file differs from the uninterrupted one"
    cmp "$work/expected-aggregate.csv" "$dir/aggregate.csv" || fail "trial $trial: the aggregate differs"
    [ ! -e "$dir/runs.csv.journal" ] || fail "trial $trial: the journal stayed"
done
[ "$killed" -ge "$trials" ] || fail "only $killed of the sweeps were still running when killed"
echo "kill_test: $trials trials, $killed sweeps killed on their way, every one resumed to the uninterrupted bytes"
