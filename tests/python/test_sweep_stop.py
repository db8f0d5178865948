"""A sweep one can watch and stop: progress(done, total) as the runs go, a
tqdm bar, and Ctrl-C (SIGINT to the process) stopping the sweep with the
finished runs in the SweepInterrupted it raises, the runs under way given up."""

import os
import signal
import subprocess
import sys
import textwrap
import time

import pandas
import pytest

import junction


def test_progress_counts_up_to_every_run():
    seen = []
    runs = junction.sweep(grid={"turn": range(0, 100, 10)}, seeds=20, ticks=3000, jobs=2,
                          progress=lambda done, total: seen.append((done, total)))
    assert len(runs) == 200
    assert seen[-1] == (200, 200)
    assert all(total == 200 for _, total in seen)
    assert [done for done, _ in seen] == sorted(done for done, _ in seen)


def test_a_tqdm_bar_is_moved_on():
    tqdm = pytest.importorskip("tqdm")
    with open(os.devnull, "w") as quiet:
        bar = tqdm.tqdm(file=quiet)
        junction.sweep(grid={"turn": [0, 50]}, seeds=10, ticks=1000, progress=bar)
        bar.close()
    assert (bar.n, bar.total) == (20, 20)


def test_what_progress_raises_stops_the_sweep():
    def stop(done, total):
        raise RuntimeError(f"enough at {done}")

    with pytest.raises(RuntimeError, match="enough at"):
        junction.sweep(grid={"turn": [0, 50]}, seeds=2, ticks=10 ** 9, jobs=2, progress=stop)


# A child that runs the sweep, says when it has runs done, and prints what it
# got once Ctrl-C stops it.
CHILD = textwrap.dedent("""
    import sys
    import junction
    ticks, wanted = int(sys.argv[1]), int(sys.argv[2])
    told = False
    def progress(done, total):
        global told
        if done >= wanted and not told:
            told = True
            print("running", flush=True)
    try:
        junction.sweep(grid={"turn": range(0, 100)}, seeds=10, ticks=ticks, jobs=2, progress=progress)
        print("finished", flush=True)
    except junction.SweepInterrupted as stopped:
        assert isinstance(stopped, KeyboardInterrupt)
        stopped.runs.to_csv(sys.argv[3], index=False)
        print("interrupted", stopped.done, stopped.total, len(stopped.runs), flush=True)
""")


@pytest.mark.parametrize("ticks,wanted", [(3000, 20), (10 ** 9, 0)], ids=["RunsDone", "RunsThatWouldNotEnd"])
def test_ctrl_c_raises_with_the_finished_runs(tmp_path, ticks, wanted):
    done_csv = tmp_path / "done.csv"
    child = subprocess.Popen([sys.executable, "-c", CHILD, str(ticks), str(wanted), str(done_csv)],
                             stdout=subprocess.PIPE, text=True)
    try:
        assert child.stdout.readline().strip() == "running"
        child.send_signal(signal.SIGINT)
        # Runs of 10**9 ticks would take hours: the child ends only if the
        # runs under way are given up. The deadline is generous, not timed.
        out, _ = child.communicate(timeout=120)
    finally:
        child.kill()
    words = out.split()
    assert words[0] == "interrupted", out
    done, total, rows = map(int, words[1:])
    assert total == 1000 and done == rows and wanted <= done < total
    if rows:
        kept = pandas.read_csv(done_csv, float_precision="round_trip", dtype={"sweep": str, "version": str})
        whole = junction.sweep(grid={"turn": range(0, 100)}, seeds=10, ticks=ticks, jobs=2)
        pandas.testing.assert_frame_equal(kept, whole.iloc[kept["run"]].reset_index(drop=True), check_exact=True)
