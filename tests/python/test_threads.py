"""step() lets the GIL go: two threads step two runs at once, and Ctrl+C
ends a long step between its ticks."""

import _thread
import threading

import pytest

import junction

# Far more ticks than the test waits for: the step ends by the interruption.
LONG = 100_000_000
# More ticks of the short run than the long one could need to move on.
SHORT_MOST = 10_000_000


def test_two_threads_step_two_runs_at_once():
    """The main thread steps one run for a long time; a second thread, which
    needs the GIL to run at all, steps another run and watches the first one's
    tick move past it meanwhile, then interrupts the long step."""
    long_run, short_run = junction.Run(), junction.Run(turn="40")
    seen = {}

    def watch():
        try:
            # The long step has begun once its tick moves.
            while long_run.tick == 0:
                pass
            # Steps its own run until the long run's tick moves on, which it
            # publishes every few thousand ticks.
            before = long_run.tick
            while long_run.tick == before and short_run.tick < SHORT_MOST:
                short_run.step(1000)
            after = long_run.tick
            seen["ticks"] = (before, after, short_run.tick)
            # The stepping run is not to be touched from here meanwhile.
            with pytest.raises(ValueError, match="stepping in another thread"):
                long_run.cars()
            with pytest.raises(ValueError, match="stepping in another thread"):
                long_run.step(1)
        except BaseException as error:  # reported by the main thread
            seen["error"] = error
        finally:
            _thread.interrupt_main()

    watcher = threading.Thread(target=watch)
    watcher.start()
    with pytest.raises(KeyboardInterrupt):
        long_run.step(LONG)
    watcher.join()
    if "error" in seen:
        raise seen["error"]
    before, after, short_ticks = seen["ticks"]
    # Both runs went on together: the long run's tick moved while the other
    # thread stepped its run, and neither step had to wait for the other.
    assert 0 < before < after < LONG
    assert 0 < short_ticks < SHORT_MOST
    # Interrupted between ticks, the long run is whole: it steps on.
    stopped = long_run.tick
    assert stopped < LONG
    long_run.step(10)
    assert long_run.tick == stopped + 10
    assert len(long_run.cars()) > 0


def test_interrupted_run_is_the_run_of_its_ticks():
    run = junction.Run(seed=5)
    timer = threading.Timer(0.05, _thread.interrupt_main)
    timer.start()
    with pytest.raises(KeyboardInterrupt):
        run.step(LONG)
    timer.join()
    same = junction.Run(seed=5)
    same.step(run.tick)
    assert (same.cars() == run.cars()).all() and same.displays == run.displays
