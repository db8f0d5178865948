#!/usr/bin/env bash
# The Slurm job array of doc/clusters.md, run as printed on a one-node
# cluster of this machine: its own munge key and daemon, its own ports, state
# and spool folders, and slurmctld and slurmd, all in a temporary folder and
# all stopped at the end. The array's shard 7 is made to fail (its journal
# is a folder), so the merge job must fail and name the missing runs; the
# task run again alone, the merge must give the single process's aggregate.
# Then a task of the printed script with longer runs meets its time limit:
# it must keep the runs it finished, and the printed rerun must end with the
# single process's runs file of that shard, byte for byte.
# A daemon that cannot start fails the test with the reason; it never passes
# without running. Everything waits by polling, never by sleeping a guess.
# Usage: slurm_test.sh BIN_DIR DOC
set -euo pipefail
bin=$(realpath "$1")
doc=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/doc_blocks.sh"
fail() {
    echo "slurm_test: $*" >&2
    for log in "$work"/*.log; do
        [ -s "$log" ] && { echo "--- $log (last lines)" >&2; tail -n 15 "$log" >&2; }
    done
    exit 1
}
for tool in munged slurmctld slurmd sbatch scontrol sinfo; do
    command -v "$tool" >/dev/null || { echo "slurm_test: $tool is missing (script/bootstrap installs slurm-wlm and munge)" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/junction-slurm-XXXXXX")
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill -TERM "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        # Poll until it is gone, then make sure.
        for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# wait_for SECONDS WHAT COMMAND...: polls COMMAND every 0.1 s until it succeeds.
wait_for() {
    local limit=$1 what=$2
    shift 2
    local deadline=$((SECONDS + limit))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || fail "$what did not happen within $limit s"
        sleep 0.1
    done
}

# Two free ports on the loopback interface.
read -r ctl_port node_port < <(/usr/bin/python3 -c '
import socket
s = [socket.socket() for _ in range(2)]
for x in s: x.bind(("127.0.0.1", 0))
print(*[x.getsockname()[1] for x in s])')

# munge with a key of its own on a socket of its own.
mkdir -p "$work/munge" "$work/state" "$work/spool" "$work/jobs"
chmod 700 "$work/munge"
dd if=/dev/urandom of="$work/munge/munge.key" bs=1024 count=1 status=none
chmod 600 "$work/munge/munge.key"
socket=$work/munge/munge.socket
munged --force --foreground --socket="$socket" --key-file="$work/munge/munge.key" \
    --pid-file="$work/munge/munged.pid" --log-file="$work/munged.log" --seed-file="$work/munge/munged.seed" \
    >"$work/munged.out.log" 2>&1 &
pids+=($!)
wait_for 30 "munged answering on $socket" munge --socket="$socket" -n

host=$(hostname -s)
export SLURM_CONF=$work/slurm.conf
cat >"$SLURM_CONF" <<CONF
ClusterName=junction
SlurmctldHost=$host(127.0.0.1)
SlurmctldPort=$ctl_port
SlurmdPort=$node_port
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
AuthInfo=socket=$socket
CredType=cred/munge
StateSaveLocation=$work/state
SlurmdSpoolDir=$work/spool
SlurmctldPidFile=$work/slurmctld.pid
SlurmdPidFile=$work/slurmd.pid
SlurmctldLogFile=$work/slurmctld.log
SlurmdLogFile=$work/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
SchedulerType=sched/backfill
MpiDefault=none
ReturnToService=2
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
JobCompType=jobcomp/none
SwitchType=switch/none
MinJobAge=3600
NodeName=$host NodeAddr=127.0.0.1 CPUs=4 State=UNKNOWN
PartitionName=test Nodes=$host Default=YES MaxTime=INFINITE State=UP
CONF

slurmctld -D -i -f "$SLURM_CONF" >"$work/slurmctld.out.log" 2>&1 &
pids+=($!)
wait_for 60 "slurmctld answering on port $ctl_port" scontrol ping
kill -0 "${pids[1]}" 2>/dev/null || fail "slurmctld ended at start"
slurmd -D -f "$SLURM_CONF" -N "$host" >"$work/slurmd.out.log" 2>&1 &
pids+=($!)
node_idle() { [ "$(sinfo -h -n "$host" -o %t)" = idle ]; }
wait_for 60 "node $host idle" node_idle
kill -0 "${pids[2]}" 2>/dev/null || fail "slurmd ended at start"

# job_done ID: the job (every task of an array) has ended; its states in $states.
job_done() {
    states=$(scontrol show job "$1" -o | sed -n 's/.*JobState=\([A-Z_]*\).*/\1/p' | sort -u | tr '\n' ' ')
    [ -n "$states" ] && ! grep -qE 'PENDING|RUNNING|CONFIGURING|COMPLETING|SUSPENDED|REQUEUED|RESIZING|SIGNALING|STAGE_OUT' <<<"$states"
}

export PATH="$bin:$PATH"
cd "$work/jobs"
doc_block "$doc" file sweep.sh >sweep.sh
sweep=$(doc_sweep "$doc")
# shellcheck disable=SC2086 # the doc's words, split as the doc splits them
junction-sim $sweep --jobs 3 --aggregate "$work/expected.csv"

# Shard 7 fails: the journal its runs are written to is a folder.
mkdir shard-7.csv.journal
merge=$(bash -euo pipefail -c "$(doc_block "$doc" run slurm-submit)") || fail "the submission failed"
merge=$(tail -n 1 <<<"$merge")
wait_for 600 "merge job $merge ended" job_done "$merge"
[ "$states" = "FAILED " ] || fail "the merge after a failed shard ended $states, not FAILED"
grep -q "the sweep is incomplete: 34 of 550 runs missing (runs 206..239)" "merge-$merge.out" \
    || fail "the merge's output does not name the missing runs: $(cat "merge-$merge.out")"
[ ! -e aggregate.csv ] || fail "a failed merge left aggregate.csv"
grep -q "cannot write shard-7.csv.journal" slurm-*_7.out || fail "task 7's output does not say why it failed"
echo "slurm_test: the merge failed, naming shard 7's runs: $(cat "merge-$merge.out")"

# Task 7 alone, then the merge again.
rmdir shard-7.csv.journal
merge=$(bash -euo pipefail -c "$(doc_block "$doc" run slurm-rerun)") || fail "the resubmission failed"
merge=$(tail -n 1 <<<"$merge")
wait_for 600 "merge job $merge ended" job_done "$merge"
[ "$states" = "COMPLETED " ] || fail "the merge after the rerun ended $states: $(cat "merge-$merge.out")"
cmp "$work/expected.csv" aggregate.csv || fail "the shards' aggregate differs from the single process's"
[ -s flow.png ] || fail "no plot"
echo "slurm_test: the array, its rerun task and the merge give the single process's aggregate"

# The time limit: the printed script with runs of about 8 s on this
# machine (the ticks are measured for it first), 35 of them on the task's two
# cores. The task is given 10 minutes and, once its journal holds a finished
# run, its limit is cut to one second: Slurm looks at its jobs' limits every
# 30 s, so its SIGTERM comes within half a minute, with some runs done and
# most to do, however fast or loaded the machine is.
mkdir "$work/limit"
cd "$work/limit"
started=$(date +%s%N)
junction-sim --ticks 1000000 >/dev/null
ns=$(( $(date +%s%N) - started ))
ticks=$(( 8000000000 * 1000000 / (ns > 0 ? ns : 1) ))
sed "s/--ticks 6000 /--ticks $ticks /" ../jobs/sweep.sh >long.sh
grep -q -- "--ticks $ticks " long.sh || fail "no --ticks 6000 in the printed sweep.sh to lengthen"
long_sweep=$(sed -n 's/^exec junction-sim \(.*\) \\$/\1/p' long.sh)
# The single process's runs file of shard 3, made while the task runs.
# shellcheck disable=SC2086 # the script's words, split as the script splits them
junction-sim $long_sweep --jobs 2 --shard 3/16 --runs expected-3.csv &
expected_pid=$!
pids+=($expected_pid)
job=$(sbatch --parsable --array=3 --time=10 long.sh) || fail "the submission of long.sh failed"
journal_has_a_run() { [ -f shard-3.csv.journal ] && [ "$(grep -c '' shard-3.csv.journal)" -gt 1 ]; }
wait_for 400 "a finished run in task 3's journal" journal_has_a_run
scontrol update JobId="${job}_3" TimeLimit=0:01 || fail "cannot cut the time limit of task 3"
wait_for 400 "task 3 of long.sh ended" job_done "$job"
out3=$(cat slurm-"${job}"_3.out)
echo "slurm_test: the task past its time limit ended $states: $out3"
[ ! -e shard-3.csv ] || fail "a task stopped by its time limit left shard-3.csv"
kept=0
for f in shard-3.csv.incomplete shard-3.csv.journal; do
    [ -e "$f" ] && kept=$((kept + $(grep -c '' "$f") - 1))
done
[ "$kept" -gt 0 ] || fail "the task kept no finished run: $(ls)"
grep -qE "interrupted (again )?by SIG[A-Z]+; [0-9]+ of 35 runs kept in shard-3.csv" <<<"$out3" \
    || fail "the task's output does not say how many runs it kept: $out3"
# The printed rerun, with time enough.
rerun=$(doc_block "$doc" run slurm-rerun | sed 's/--array=7 sweep.sh/--array=3 --time=10 long.sh/')
grep -q -- '--array=3 --time=10 long.sh' <<<"$rerun" || fail "no --array=7 sweep.sh in the printed rerun"
merge=$(bash -euo pipefail -c "$rerun") || fail "the resubmission of long.sh failed"
merge=$(tail -n 1 <<<"$merge")
wait_for 600 "merge job $merge after the time limit ended" job_done "$merge"
wait "$expected_pid" || fail "the single process's shard 3 failed"
cmp expected-3.csv shard-3.csv || fail "the rerun shard 3 differs from the single process's"
[ ! -e shard-3.csv.journal ] && [ ! -e shard-3.csv.incomplete ] || fail "the rerun left its journal or incomplete file"
echo "slurm_test: a task past its time limit kept $kept of 35 runs; the printed rerun ended with the single process's bytes"
cd "$work"
