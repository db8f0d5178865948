"""What Python gives and gets: numpy numbers wherever numbers go, errors that
name the argument, the texts by keyword, the figures and the units."""

import os

import numpy as np
import pytest

import junction


@pytest.mark.parametrize("value, text", [
    (np.int64(30), "30"), (np.int32(-4), "-4"), (np.uint8(7), "7"), (np.float64(12.5), "12.5"),
    (np.float32(0.1), "0.1"), (np.array(40), "40"), (30, "30"), (2.5, "2.5"), ("12.5", "12.5"),
], ids=lambda value: type(value).__name__)
def test_numpy_numbers_are_numbers(value, text):
    assert junction.Run(turn=value).texts["turn"] == text
    run = junction.Run()
    run.set("turn", value)
    run.step(np.int64(3))
    assert run.texts["turn"] == text and run.tick == 3


def test_numpy_arrays_are_lists():
    by_list = junction.sweep(grid={"turn": [0, 10, 20]}, seeds=2, ticks=200, width=np.int64(400))
    by_array = junction.sweep(grid={"turn": np.arange(0, 30, 10)}, seeds=np.int64(2), ticks=np.int32(200),
                              width=400)
    assert by_array.equals(by_list)
    seeds = junction.sweep(seeds=np.array([3, 5]), ticks=200)
    assert list(seeds["seed"]) == [3, 5]
    assert junction.Run(seed=np.uint32(5), width=np.int16(300)).copy().frame().shape == (408, 300, 3)


@pytest.mark.parametrize("call, error, message", [
    (lambda: junction.Run(tunr=3), TypeError, r"^Run\(\) got an unexpected keyword argument 'tunr' \(did you mean 'turn'\?\)"),
    (lambda: junction.Run(30), TypeError, r"^Run\(\) takes keywords only"),
    (lambda: junction.Run(seed=-1), ValueError, r"^seed must be >= 0$"),
    (lambda: junction.Run(seed=2**32), ValueError, r"^seed: .4294967296. is not a seed from 0 to 4294967295$"),
    (lambda: junction.Run(seed=1.5), TypeError, r"^seed: an int, not float$"),
    (lambda: junction.Run(turn=True), TypeError, r"^turn: a str, an int or a float, not bool$"),
    (lambda: junction.Run(turn=[1]), TypeError, r"^turn: a str, an int or a float, not list$"),
    (lambda: junction.Run(turn=float("nan")), ValueError, r"^turn: nan is not a finite number$"),
    (lambda: junction.Run(width=1), ValueError, r"^width: '1' is not a size"),
    (lambda: junction.Run(tick_ms="50"), TypeError, r"^tick_ms: an int, not str$"),
    (lambda: junction.Run(set=[(0, "turn", "5")]), ValueError, r"^set: "),
    (lambda: junction.Run(set=[(5, "speed", "5")]), ValueError, r"^set.box: 'speed' is not a setting"),
    (lambda: junction.Run(set="5:turn=1"), TypeError, r"^set: a list, not str$"),
    (lambda: junction.Run(intervene=[(5, 1)]), ValueError, r"^intervene: \(tick, car, kmh, \[ticks\]\), not 2 values$"),
    (lambda: junction.Run(detectors=[400]), TypeError, r"^detectors: a str, not int$"),
    (lambda: junction.Run().step(-1), ValueError, r"^n must be >= 0$"),
    (lambda: junction.Run().step("5"), TypeError, r"^n: an int, not str$"),
    (lambda: junction.Run().set(3, "5"), TypeError, r"^box: a str, not int$"),
    (lambda: junction.Run().set("speed", "5"), ValueError, r"^box: 'speed' is not a setting"),
    (lambda: junction.Run().record(0), ValueError, r"^every must be >= 1$"),
    (lambda: junction.sweep(ticks=-1), ValueError, r"^ticks must be >= 0$"),
    (lambda: junction.sweep(seeds=[1, -2]), ValueError, r"^seeds must be >= 0$"),
    (lambda: junction.read_runs(), ValueError, r"^read_runs: give one or more"),
    (lambda: junction.read_runs("/nonexistent/runs.csv"), FileNotFoundError, r"no such runs file"),
], ids=lambda value: "" if callable(value) or isinstance(value, type) else value[:30])
def test_errors_name_the_argument(call, error, message):
    with pytest.raises(error, match=message):
        call()


def test_texts_by_keyword_make_the_run_again():
    run = junction.Run(turn=40, min_group="5", decimal_separator=",", max_speed=87.5)
    assert run.texts == {"min_speed": "10", "max_speed": "87,5", "turn": "40", "min_interval": "14",
                         "min_group": "5"}
    again = junction.Run(**run.texts, decimal_separator=",")
    assert np.array_equal(again.trajectory(500), run.trajectory(500))
    # The former keys, the boxes' option names, still answer.
    assert run.texts["min-group"] == "5"
    with pytest.raises(KeyError):
        run.texts["group"]


def test_figures_are_the_displays_as_numbers():
    run = junction.Run(turn=30)
    run.step(2400)
    shown, figures = run.displays, run.figures
    assert figures == {"car_number": int(shown["car_number"]),
                       "red_car_speed_kmh": int(shown["red_car_speed"].removesuffix(" km/h")),
                       "cars_per_hour": int(shown["cars_per_hour"])}
    assert all(isinstance(value, int) for value in figures.values())


def test_units_are_the_engines():
    run = junction.Run()
    run.record()
    run.step(50)
    red = run.cars()[0]
    assert red["slot"] == 1
    assert junction.kmh(red["speed"]) == run.series()["red_car_speed_kmh"][-1]
    assert junction.metres(np.array([500.0])) == pytest.approx([500 * 5 / 18])
    assert junction.seconds(1200) == 60.0
    assert junction.kmh(np.array([5.0]))[0] == 100.0


def test_one_version():
    assert junction.__version__ == junction.sweep(seeds=1, ticks=10)["version"][0]
    done = os.popen(f"{os.environ['JUNCTION_SIM']} --version").read()
    assert junction.__version__ in done.split()
