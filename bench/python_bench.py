"""The Python module's speed beside junction-sim's, from one build:

    PYTHONPATH=build/python /usr/bin/python3 bench/python_bench.py build/bin/junction-sim

Prints, as medians of REPETITIONS (default 7) runs: ticks a second of
run.step(1_000_000) and of `junction-sim --ticks 1000000` (its process
start, measured with --ticks 0, taken off), their ratio, and the cost of one
call of run.step(1), run.cars() and run.frame(). Both sides run the same
1,000,000 ticks of the form's defaults, with no output.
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


def main():
    sim = sys.argv[1] if len(sys.argv) > 1 else "build/bin/junction-sim"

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
