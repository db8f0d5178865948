"""One run stepped from Python against junction-sim's files of the same run:
the trace and the displays tick for tick, the errors, the frame."""

import numpy as np
import pytest
from PIL import Image

import junction
from conftest import by_tick, read_csv

# Typed changes of a 2,000-tick run, as (tick, box, text): "just before tick".
CHANGES = [
    (300, "turn", "60"),
    (700, "max-speed", "50"),
    (1200, "min-group", "1"),
    (1500, "turn", "x"),  # every read fails until the next change
    (1530, "turn", "20"),
    (1700, "min-interval", "2147483648"),  # beyond a 32-bit integer
    (1710, "min-interval", "20"),
]

CASES = {
    "defaults": {},
    "seed and busy road": {"seed": 7, "turn": "40", "min_speed": "3"},
    "clock that wraps": {"clock_start": 4294967000, "tick_ms": 33},
    "comma separator": {"decimal_separator": ",", "max_speed": "87,5", "turn": "12,5"},
    "zero tick length": {"tick_ms": 0},  # every entry into slot 1 divides by zero
    "other field": {"width": 300, "height": 200},
}


def sim_args(kwargs):
    args = []
    for key, value in kwargs.items():
        args += ["--" + key.replace("_", "-"), str(value)]
    return args


@pytest.mark.parametrize("kwargs", CASES.values(), ids=CASES.keys())
def test_trace_and_displays_tick_for_tick(sim, tmp_path, kwargs):
    ticks = 2000
    trace, displays = tmp_path / "trace.csv", tmp_path / "displays.csv"
    sets = [f"--set={tick}:{box}={text}" for tick, box, text in CHANGES]
    sim("--ticks", ticks, *sim_args(kwargs), *sets, "--trace", trace, "--displays", displays)
    trace_rows = by_tick(read_csv(trace))
    display_rows = read_csv(displays)

    run = junction.Run(**kwargs)
    assert run.tick == 0
    due = {}
    for tick, box, text in CHANGES:
        due.setdefault(tick, []).append((box, text))
    failed = []
    for tick in range(1, ticks + 1):
        for box, text in due.get(tick, []):
            run.set(box, text)
        run.step()
        assert run.tick == tick
        cars = run.cars()
        expected = trace_rows.get(tick, [])
        assert len(cars) == len(expected), f"tick {tick}"
        for car, row in zip(cars, expected):
            for field in ("slot", "number", "kind", "x", "y", "leader"):
                assert car[field] == int(row[field]), f"tick {tick} {field}"
            for field in ("pos", "speed"):
                assert car[field] == float(row[field]), f"tick {tick} {field}"
        shown = display_rows[tick - 1]
        assert run.displays == {
            "car_number": shown["car_number"],
            "red_car_speed": shown["red_car_speed"],
            "cars_per_hour": shown["cars_per_hour"],
        }, f"tick {tick}"
        if shown["error"]:
            failed.append((tick, shown["error"]))
    assert run.errors == failed
    assert failed, "the changes make ticks fail"


def test_strict_step_raises_the_models_message(sim, tmp_path):
    displays = tmp_path / "displays.csv"
    sim("--ticks", 40, "--set", "12:min-group=1,5", "--displays", displays)
    first = next(row for row in read_csv(displays) if row["error"])

    run = junction.Run()
    run.step(11)
    run.set("min_group", "1,5")
    with pytest.raises(junction.SettingError) as raised:
        run.step(29, strict=True)
    assert raised.value.message == first["error"] == "'1,5' is not a valid integer value."
    assert str(raised.value) == first["error"]
    assert raised.value.tick == int(first["tick"])
    # The step ended with the failed tick; a lenient step goes on past it.
    assert run.tick == int(first["tick"])
    assert run.errors == [(int(first["tick"]), first["error"])]
    run.step(40 - run.tick)
    assert [tick for tick, _ in run.errors] == [int(row["tick"]) for row in read_csv(displays) if row["error"]]


@pytest.mark.parametrize(
    "kwargs",
    [{"turn": "x"}, {"min_interval": "1.5"}, {"max_speed": "1,5"}, {"min_speed": "1e400"}],
    ids=["float", "integer", "separator", "overflow"],
)
def test_initial_text_is_refused_as_junction_sim_refuses_it(sim, kwargs):
    done = sim(*sim_args(kwargs), check=False)
    assert done.returncode == 2
    with pytest.raises(junction.SettingError) as raised:
        junction.Run(**kwargs)
    # junction-sim's line, the option named as the keyword.
    (keyword,) = kwargs
    assert str(raised.value).startswith(keyword + ": ")
    assert "junction-sim: --" + keyword.replace("_", "-") + str(raised.value)[len(keyword):] + "\n" == done.stderr
    assert raised.value.tick is None


@pytest.mark.parametrize(
    "kwargs, option",
    [({"width": 1}, "--width"), ({"decimal_separator": "e"}, "--decimal-separator")],
    ids=["width", "separator"],
)
def test_refused_options_raise_value_error_with_junction_sims_line(sim, kwargs, option):
    done = sim(*sim_args(kwargs), check=False)
    assert done.returncode == 2
    with pytest.raises(ValueError) as raised:
        junction.Run(**kwargs)
    (keyword,) = kwargs
    assert str(raised.value).startswith(keyword + ": ")
    assert done.stderr.startswith("junction-sim: " + option + str(raised.value)[len(keyword):] + "\n")


def test_set_takes_numbers_and_refuses_other_boxes():
    run = junction.Run(decimal_separator=",")
    run.set("turn", 12.5)
    run.set("min-group", 4)
    assert run.texts["turn"] == "12,5"
    assert run.texts["min-group"] == "4"
    with pytest.raises(ValueError, match="not a setting"):
        run.set("car-number", "1")
    with pytest.raises(TypeError):
        run.set("turn", True)


FRAMES = {
    "defaults": ({}, 1234, []),
    "busy": ({"turn": "40", "min_speed": "3"}, 777, []),
    "show time": ({}, 0, []),
    "failed tick": ({}, 5, [(5, "turn", "x")]),
    "small field": ({"width": 200, "height": 150}, 300, []),
}


@pytest.mark.parametrize("kwargs, ticks, changes", FRAMES.values(), ids=FRAMES.keys())
def test_frame_is_junction_sims_pixel_for_pixel(sim, tmp_path, kwargs, ticks, changes):
    png = tmp_path / "frame.png"
    sets = [f"--set={tick}:{box}={text}" for tick, box, text in changes]
    sim("--ticks", ticks, *sim_args(kwargs), *sets, "--frame", png)
    expected = np.asarray(Image.open(png).convert("RGB"))

    run = junction.Run(**kwargs)
    for tick, box, text in changes:
        run.step(tick - 1 - run.tick)
        run.set(box, text)
    run.step(ticks - run.tick)
    frame = run.frame()
    assert frame.dtype == np.uint8
    assert frame.shape == expected.shape == (kwargs.get("height", 408), kwargs.get("width", 500), 3)
    assert np.array_equal(frame, expected)
    # A failed tick's frame shows the roads alone: no car's colour.
    cars_drawn = np.any(np.all(frame == [255, 0, 0], axis=2))
    assert cars_drawn == (not changes)
