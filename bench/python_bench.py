"""The Python module's speed beside junction-sim's, from one build:

    PYTHONPATH=build/python /usr/bin/python3 bench/python_bench.py build/bin/junction-sim [--trajectories | --pickles]

Prints, as medians of REPETITIONS (default 7) runs: ticks a second of
run.step(1_000_000) and of `junction-sim --ticks 1000000` (its process
start, measured with --ticks 0, taken off), their ratio, and the cost of one
call of run.step(1), run.cars() and run.frame(). Both sides run the same
1,000,000 ticks of the form's defaults, with no output.

With --trajectories it times every tick's cars over TRAJECTORY_TICKS
(default 100,000) ticks three ways: a Python loop of run.step(1) and
run.cars(), one run.trajectory(n) call (where the module has it), and
junction-sim --trace into a file (its start-up taken off); beside them the
ticks alone, run.step(n). The loop, the ticks and the trajectory are timed
back to back in each repetition, and their ratios are medians of each
repetition's ratio. With --pickles it
gives the size of a pickle and the time to load it for a run after 200,000
rounds of run.set() + run.step(1), for a run of 3,000,000 ticks, and for
one of 3,000,000 ticks with two detectors, a series of a point a second and
a car held at pickling time.
"""

import os
import statistics
import subprocess
import sys
import time

import junction

TICKS = 1_000_000
REPETITIONS = int(os.environ.get("REPETITIONS", "7"))


def median_seconds(work):
    """The median wall time of work() over the repetitions, in seconds."""
    times = []
    for _ in range(REPETITIONS):
        start = time.perf_counter()
        work()
        times.append(time.perf_counter() - start)
    return statistics.median(times)


def per_call(function, calls):
    """The median cost of one call, in seconds, over batches of calls."""
    def batch():
        for _ in range(calls):
            function()
    return median_seconds(batch) / calls


def trajectories(sim):
    import tempfile
    ticks = int(os.environ.get("TRAJECTORY_TICKS", "100000"))

    def loop():
        # What the loop must do for the same table: every tick's cars, then
        # one array with a tick field.
        import numpy
        run = junction.Run()
        parts = []
        for _ in range(ticks):
            run.step(1)
            parts.append(run.cars())
        cars = numpy.concatenate(parts)
        fields = [("tick", "<u8")] + [(name, cars.dtype[name]) for name in cars.dtype.names]
        rows = numpy.empty(len(cars), dtype=fields)
        rows["tick"] = numpy.repeat(numpy.arange(1, ticks + 1), [len(part) for part in parts])
        for name in cars.dtype.names:
            rows[name] = cars[name]
        return rows

    # The machine's load swings the loop's time by a third from one minute
    # to the next: each repetition times the three back to back, and the
    # ratios are the medians of each repetition's own.
    has_trajectory = hasattr(junction.Run, "trajectory")
    times = {"loop": [], "bare": [], "trajectory": []}
    for _ in range(REPETITIONS):
        for name, work in (("loop", loop), ("bare", lambda: junction.Run().step(ticks)),
                           ("trajectory", lambda: junction.Run().trajectory(ticks))):
            if name == "trajectory" and not has_trajectory:
                continue
            start = time.perf_counter()
            work()
            times[name].append(time.perf_counter() - start)
    loop_time = statistics.median(times["loop"])
    bare = statistics.median(times["bare"])
    ratio = lambda a, b: statistics.median(x / y for x, y in zip(times[a], times[b]))
    print(f"Python loop of step(1) + cars() into one table, {ticks:_} ticks: {loop_time:8.3f} s")
    # No one call that runs the ticks can be faster than the ticks alone:
    # the loop's time over theirs bounds what any trajectory can gain.
    print(f"run.step({ticks:_}), the ticks alone:   {bare:8.3f} s "
          f"(the loop takes {ratio('loop', 'bare'):.2f}x as long)")
    if has_trajectory:
        one_call = statistics.median(times["trajectory"])
        print(f"run.trajectory({ticks:_}):              {one_call:8.3f} s "
              f"({ratio('loop', 'trajectory'):.2f}x faster than the loop, "
              f"{ratio('trajectory', 'bare'):.3f}x the ticks alone)")
    with tempfile.TemporaryDirectory() as folder:
        trace = os.path.join(folder, "trace.csv")
        start = median_seconds(lambda: subprocess.run([sim, "--ticks", "0"], check=True, stdout=subprocess.DEVNULL))
        whole = median_seconds(lambda: subprocess.run([sim, "--ticks", str(ticks), "--trace", trace], check=True,
                                                      stdout=subprocess.DEVNULL))
        print(f"junction-sim --ticks {ticks} --trace FILE: {whole - start:8.3f} s (start-up taken off)")


def pickles():
    import pickle
    typed = junction.Run()
    for _ in range(200_000):
        typed.set("turn", "15")
        typed.step(1)
    long = junction.Run()
    long.step(3_000_000)
    # A run that measures: two detectors, a series a point a second, and a
    # car held at 0 km/h for a minute just before it is pickled.
    measuring = junction.Run(detectors=["main:200", "branch:350"])
    measuring.record(every=20)
    measuring.step(2_999_000)
    measuring.intervene(int(measuring.cars()["number"].max()), 0, ticks=1200)
    measuring.step(1000)
    for name, run in (("200,000 rounds of set() + step(1)", typed), ("3,000,000 ticks", long),
                      ("3,000,000 ticks with 2 detectors, a series and a held car", measuring)):
        data = pickle.dumps(run)
        load = median_seconds(lambda: pickle.loads(data))
        print(f"pickle of a run after {name}: {len(data):_} bytes, loads in {load * 1000:.3f} ms")


def main():
    sim = sys.argv[1] if len(sys.argv) > 1 else "build/bin/junction-sim"
    if "--trajectories" in sys.argv:
        return trajectories(sim)
    if "--pickles" in sys.argv:
        return pickles()

    def python_run():
        junction.Run().step(TICKS)

    def sim_run(ticks):
        return lambda: subprocess.run([sim, "--ticks", str(ticks)], check=True, stdout=subprocess.DEVNULL)

    module = TICKS / median_seconds(python_run)
    start = median_seconds(sim_run(0))
    whole = median_seconds(sim_run(TICKS))
    runner = TICKS / (whole - start)

    # A run in its steady state: the form's defaults after 2,000 ticks.
    run = junction.Run()
    run.step(2000)
    step_one = per_call(lambda: run.step(1), 100_000)
    tick_in_step = median_seconds(lambda: run.step(100_000)) / 100_000
    cars = per_call(run.cars, 100_000)
    frame = per_call(run.frame, 2000)

    print(f"run.step({TICKS:_}):                {module / 1000:8.0f}k ticks/s")
    print(f"junction-sim --ticks {TICKS}:     {runner / 1000:8.0f}k ticks/s "
          f"({whole:.3f} s, of which {start * 1000:.0f} ms start-up)")
    print(f"module / junction-sim:                {module / runner:8.3f}")
    print(f"run.step(1), one call:                {step_one * 1e6:8.2f} µs "
          f"(a tick within a long step: {tick_in_step * 1e6:.2f} µs)")
    print(f"run.cars(), one call ({len(run.cars())} cars):       {cars * 1e6:8.2f} µs")
    print(f"run.frame(), one call:                {frame * 1e6:8.1f} µs")


if __name__ == "__main__":
    main()
