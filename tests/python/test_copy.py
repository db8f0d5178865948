"""A copied or unpickled run has the original's future, tick for tick, and
is independent of it."""

import copy
import pickle
import zlib

import numpy as np
import pytest

import junction


def busy_run():
    """A run with everything a run keeps: typed texts, a failed read, detectors, a recording."""
    run = junction.Run(turn="35", seed=11, clock_start=4294960000)
    run.add_detector("main:120")
    run.step(150)
    run.set("turn", "x")
    run.step(20)
    run.set("turn", "50")
    run.record(every=2)
    run.step(300)
    run.add_detector("branch:400")
    run.set("max-speed", "70")
    run.step(333)
    return run


def observed(run):
    """Everything a run shows."""
    return {
        "tick": run.tick,
        "cars": run.cars().tobytes(),
        "frame": run.frame().tobytes(),
        "texts": run.texts,
        "displays": run.displays,
        "errors": run.errors,
        "passages": run.passages().tobytes(),
        "series": {key: values.tobytes() for key, values in run.series().items()},
    }


def future(run, ticks=1500):
    """What the run shows after each of some more ticks, with a change on the way."""
    seen = []
    for tick in range(ticks):
        if tick == 400:
            run.set("min-group", "1")
        run.step()
        if tick % 50 == 0 or tick == ticks - 1:
            seen.append(observed(run))
    return seen


def test_copy_and_pickle_have_the_same_future():
    original = busy_run()
    now = observed(original)
    branches = {
        "copy": original.copy(),
        "copy.copy": copy.copy(original),
        "copy.deepcopy": copy.deepcopy(original),
        "pickle": pickle.loads(pickle.dumps(original)),
    }
    for name, branch in branches.items():
        assert type(branch) is junction.Run, name
        assert observed(branch) == now, name
    expected = future(original)
    for name, branch in branches.items():
        assert future(branch) == expected, name


def test_a_copy_is_independent():
    original = busy_run()
    before = observed(original)
    branch = original.copy()
    branch.set("turn", "100")
    branch.add_detector("main:300")
    branch.step(500)
    assert observed(original) == before
    assert branch.tick == original.tick + 500
    assert not np.array_equal(branch.cars(), original.cars())


def test_pickle_keeps_a_run_at_show_time():
    fresh = junction.Run(min_group="5", seed=3)
    run = pickle.loads(pickle.dumps(fresh))
    assert run.tick == 0
    assert run.texts["min-group"] == "5"
    for branch in (fresh, run):
        branch.record()
    assert future(run, 300) == future(fresh, 300)


def typed_and_failed():
    run = junction.Run(turn="35", seed=4)
    run.step(200)
    run.set("turn", "x")
    run.step(30)
    run.set("turn", "55")
    run.step(100)
    run.set("min_group", "2")  # typed, not read yet
    return run


def timeline_to_come():
    run = junction.Run(set=[(900, "turn", "60"), (1300, "max-speed", "50")], clock_start=4294967000, tick_ms=33)
    run.step(1000)
    return run


def interventions_done_and_to_come():
    run = junction.Run(turn="0", intervene=[(100, 20, 0, 20), (150, 5000, 10, 1)])
    run.step(300)
    run.intervene(80, 0, ticks=30, tick=800)
    return run


def a_car_held_now():
    run = junction.Run(turn="0")
    run.step(290)
    run.intervene(65, 0, ticks=50)
    run.step(10)
    return run


@pytest.mark.parametrize("make", [typed_and_failed, timeline_to_come, interventions_done_and_to_come, a_car_held_now,
                                  busy_run])
def test_an_unpickled_run_goes_on_tick_for_tick(make):
    original = make()
    clone = pickle.loads(pickle.dumps(original))
    for run in (original, clone):
        run.set("min-interval", "9")
    shown = lambda run: (run.tick, run.texts, run.displays, run.errors, run.notes, run.command, run.planned_ticks,
                         run.cars().tobytes(), run.frame().tobytes())
    assert shown(clone) == shown(original)
    assert np.array_equal(clone.trajectory(1500), original.trajectory(1500))
    assert shown(clone) == shown(original)


def test_a_pickle_is_bounded_by_the_runs_history_not_its_calls():
    typing = junction.Run()
    for tick in range(3000):
        # Texts that no settings read sees change nothing the run keeps.
        typing.set("turn", "40")
        typing.set("turn", "15")
        typing.step(1)
    quiet = junction.Run()
    quiet.step(3000)
    assert len(pickle.dumps(typing)) == len(pickle.dumps(quiet))
    # Nor by its ticks: a run pickles where it stands.
    quiet.step(300_000)
    assert len(pickle.dumps(quiet)) <= len(pickle.dumps(typing)) + 8


def measured_and_held():
    """Detectors (one of the command line, one added), a series, interventions that hold, let go and skip."""
    run = junction.Run(turn="20", seed=7, detectors=["main:200"], intervene=[(40, 3, 0, 400), (60, 9999, 10, 5)])
    run.record()
    run.step(100)
    run.add_detector("branch:350")
    run.intervene(8, 5, ticks=600, tick=150)
    return run


def everything_shown(run):
    """What a run shows after a tick: its cars and boxes, the figures, and the newest measurements."""
    series = run.series()
    return (run.tick, run.cars().tobytes(), run.displays, run.figures, run.texts, run.errors, run.notes,
            run.passages().tobytes(), {key: values[-1:].tobytes() for key, values in series.items()})


def test_a_measuring_run_unpickles_where_it_stands_and_goes_on_tick_for_tick():
    original = measured_and_held()
    # Pickled while the first car is held, while both are, after a read
    # that failed, and after the holds have ended.
    for pickle_at, typed in ((120, None), (300, ("turn", "x")), (520, ("turn", "45")), (800, None)):
        original.step(pickle_at - original.tick)
        if typed:
            original.set(*typed)
        clone = pickle.loads(pickle.dumps(original))
        assert everything_shown(clone) == everything_shown(original), pickle_at
        for _ in range(150):
            original.step()
            clone.step()
            assert everything_shown(clone) == everything_shown(original), clone.tick
        assert {key: values.tobytes() for key, values in clone.series().items()} == \
            {key: values.tobytes() for key, values in original.series().items()}
        assert clone.passages().tobytes() == original.passages().tobytes()
        assert clone.frame().tobytes() == original.frame().tobytes()
        assert clone.command == original.command
    assert original.passages().size > 0 and any("not on the road" in note for note in original.notes)


def damaged(state, saved):
    """The pickled state of a run with other saved bytes, their checksum made anew."""
    return state[:3] + (saved, zlib.crc32(saved))


def test_a_damaged_or_cut_pickle_is_refused():
    run = measured_and_held()
    run.step(300)
    state = run.__getstate__()
    saved = state[3]
    cases = {
        "a byte changed": (state[:3] + (saved[:50] + bytes([saved[50] ^ 1]) + saved[51:], state[4]),
                           "damaged"),
        "cut short": (damaged(state, saved[:-7]), "cut short"),
        "a byte added": (damaged(state, saved + b"\0"), "has 1 byte too many"),
        "another format": (damaged(state, saved[:4] + (2).to_bytes(4, "little") + saved[8:]),
                           "a run saved in format 2; this version reads format 1"),
        "not a run": (damaged(state, b"JDLG" + saved[4:]), "not a saved run"),
        "an unknown version": ((99,) + state[1:], "not the state of a junction.Run of this version"),
    }
    for name, (bad, message) in cases.items():
        fresh = junction.Run.__new__(junction.Run)
        with pytest.raises(ValueError, match=message):
            fresh.__setstate__(bad)
    data = pickle.dumps(run)
    with pytest.raises((pickle.UnpicklingError, EOFError, ValueError)):
        pickle.loads(data[: len(data) // 2])
    # The good state still loads.
    assert everything_shown(pickle.loads(data)) == everything_shown(run)


def test_no_change_to_a_saved_run_gets_past_its_checks_into_a_broken_run():
    """A bit changed in any byte of a run's saved bytes (its checksum made
    anew) is refused by name or loads a run that steps and shows itself."""
    run = measured_and_held()
    run.step(160)
    state = run.__getstate__()
    saved = state[3]
    refused = 0
    for at in range(len(saved)):
        changed = bytearray(saved)
        changed[at] ^= 1 << (at % 8)
        fresh = junction.Run.__new__(junction.Run)
        try:
            fresh.__setstate__(damaged(state, bytes(changed)))
        except ValueError as error:
            assert str(error).startswith("cannot unpickle this junction.Run: "), error
            refused += 1
            continue
        fresh.step(3)
        everything_shown(fresh)
        assert fresh.frame().shape == run.frame().shape
    assert refused > 0
