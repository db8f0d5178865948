"""junction.sweep against junction-sim's runs file and long aggregate of the
same sweep, read back with the module's reader and with pandas."""

import sys

import numpy as np
import pandas
import pytest

import junction

TEXTS = {"sweep": str, "version": str}


def read_csv(path, **kwargs):
    # pandas reads the shortest round-trip texts back exactly only when asked to.
    return pandas.read_csv(path, float_precision="round_trip", **kwargs)


@pytest.fixture(scope="module")
def swept(sim, tmp_path_factory):
    """One sweep, run by junction-sim into a runs file and a long aggregate, and by the module."""
    folder = tmp_path_factory.mktemp("sweep")
    runs_csv, aggregate_csv = folder / "runs.csv", folder / "aggregate.csv"
    sim("--sweep", "turn=0:30:10", "--sweep", "min-group=1:5:2", "--seeds", 3, "--ticks", 900,
        "--min-speed", "4", "--detector", "main:400", "--detector", "branch:320", "--jobs", 3,
        "--runs", runs_csv, "--aggregate-long", aggregate_csv)
    runs = junction.sweep(grid={"turn": range(0, 31, 10), "min_group": [1, 3, 5]}, seeds=3, ticks=900,
                          detectors=["main:400", "branch:320"], min_speed=4, jobs=3)
    return runs, runs_csv, aggregate_csv


def test_sweep_is_the_runs_file(swept):
    runs, runs_csv, _ = swept
    assert isinstance(runs, pandas.DataFrame)
    assert len(runs) == 4 * 3 * 3
    pandas.testing.assert_frame_equal(runs, junction.read_runs(str(runs_csv)), check_exact=True)
    pandas.testing.assert_frame_equal(runs, read_csv(runs_csv, dtype=TEXTS), check_exact=True)
    # In grid order, seeds fastest; settings as numbers.
    assert list(runs["run"]) == list(range(36))
    assert list(runs["turn"][:9]) == [0] * 9
    assert list(runs["min_group"][:9]) == [1, 1, 1, 3, 3, 3, 5, 5, 5]
    assert list(runs["seed"][:3]) == [0, 1, 2]
    assert runs["min_speed"].dtype.kind in "if" and runs["flow_per_hour"].dtype.kind in "if"
    assert runs["detector_main_400_passages"].sum() > 0
    assert runs["detector_branch_320_mean_speed_kmh"].isna().any()


def test_aggregate_is_junction_sims(swept):
    runs, runs_csv, aggregate_csv = swept
    tidy = junction.aggregate(runs)
    expected = read_csv(aggregate_csv)
    pandas.testing.assert_frame_equal(tidy, expected, check_exact=True)
    assert {"point", "metric", "n", "mean", "sd", "ci95_low", "ci95_high"} <= set(tidy.columns)
    pandas.testing.assert_frame_equal(junction.aggregate(junction.read_runs(str(runs_csv))), tidy, check_exact=True)
    # Some of the runs (--allow-partial): the points' figures over the seeds they have.
    some = junction.aggregate(runs[runs["seed"] != 1], allow_partial=True)
    flow = some[some["metric"] == "flow_per_hour"]
    assert list(flow["n"]) == [2] * 12
    for point, row in flow.set_index("point").iterrows():
        values = runs[(runs["run"] // 3 == point) & (runs["seed"] != 1)]["flow_per_hour"]
        assert row["mean"] == pytest.approx(values.mean(), rel=1e-12)


RUN_COLUMNS_DROPPED = ["sweep", "run", "sweep_runs"]


def test_any_values_and_seed_lists(sim, tmp_path):
    # Values that are no progression are the runs of their pieces, one after another.
    pieces = []
    for index, sweep in enumerate(["min-group=1:2:1", "min-group=5:5:1"]):
        path = tmp_path / f"runs-{index}.csv"
        sim("--sweep", sweep, "--seed-list", "4,9", "--ticks", 500, "--turn", "12.5", "--runs", path)
        pieces.append(read_csv(path, dtype=TEXTS))
    expected = pandas.concat(pieces, ignore_index=True).drop(columns=RUN_COLUMNS_DROPPED)
    runs = junction.sweep(grid={"min-group": [1, 2, 5]}, seeds=[4, 9], ticks=500, turn=12.5)
    pandas.testing.assert_frame_equal(runs.drop(columns=RUN_COLUMNS_DROPPED), expected, check_exact=True)
    assert list(runs["seed"]) == [4, 9] * 3
    assert list(runs["run"]) == list(range(6))


def test_comma_separator(sim, tmp_path):
    path = tmp_path / "runs.csv"
    sim("--sweep", "max-speed=50:60:2.5", "--seeds", 2, "--ticks", 400, "--decimal-separator", ",",
        "--runs", path)
    runs = junction.sweep(grid={"max_speed": [50, 52.5, 55, 57.5, 60]}, seeds=2, ticks=400, decimal_separator=",")
    pandas.testing.assert_frame_equal(runs, junction.read_runs(str(path)), check_exact=True)
    assert list(runs["max_speed"][::2]) == [50.0, 52.5, 55.0, 57.5, 60.0]
    assert list(runs["max_speed_text"][::2]) == ["50", "52,5", "55", "57,5", "60"]


def test_without_pandas_a_dict_of_arrays(monkeypatch):
    monkeypatch.setitem(sys.modules, "pandas", None)
    runs = junction.sweep(grid={"turn": [0, 50]}, seeds=2, ticks=300)
    assert isinstance(runs, dict)
    assert isinstance(runs["flow_per_hour"], np.ndarray) and len(runs["flow_per_hour"]) == 4
    tidy = junction.aggregate(runs)
    assert isinstance(tidy, dict) and set(tidy["metric"]) >= {"flow_per_hour", "cars_left"}


def test_refused_sweeps(sim):
    done = sim("--sweep", "min-group=1:2:0.5", "--ticks", 10, check=False)
    assert done.returncode == 2
    with pytest.raises(junction.SettingError) as raised:
        junction.sweep(grid={"min_group": [1, 1.5, 2]}, seeds=1, ticks=10)
    # junction-sim's line, its --sweep named as the argument grid.
    assert str(raised.value) == "grid min-group: '1.5' is not a valid integer value."
    assert done.stderr == "junction-sim: --sweep" + str(raised.value)[len("grid"):] + "\n"
    with pytest.raises(ValueError, match="not a setting"):
        junction.sweep(grid={"speed": [1]}, seeds=1, ticks=10)
    with pytest.raises(ValueError, match="no values"):
        junction.sweep(grid={"turn": []}, seeds=1, ticks=10)
    with pytest.raises(ValueError, match="^detectors: "):
        junction.sweep(grid={"turn": [1]}, seeds=1, ticks=10, detectors=["main:400", "main:4e2"])


@pytest.mark.parametrize("separator, typings", [
    (",", [[7.5], ["7,5"], [np.float64(7.5)]]),
    (",", [[0, 2.5, 5], ["0", "2,5", "5"], np.arange(0, 7.5, 2.5)]),
    (".", [[7.5], ["7.5"], [np.float32(7.5)]]),
], ids=["comma", "comma progression", "point"])
def test_a_sweeps_identity_does_not_depend_on_how_a_number_is_typed(sim, tmp_path, separator, typings):
    frames = [junction.sweep(grid={"turn": values}, seeds=1, ticks=100, decimal_separator=separator)
              for values in typings]
    for frame in frames[1:]:
        assert frame.equals(frames[0])
    # junction-sim's sweep of the same values, its numbers written with '.'.
    values = [float(value) for value in typings[0]]
    step = values[1] - values[0] if len(values) > 1 else 1
    sim("--decimal-separator", separator, "--sweep", f"turn={values[0]:g}:{values[-1]:g}:{step:g}", "--seeds", 1,
        "--ticks", 100, "--runs", tmp_path / "runs.csv")
    assert junction.read_runs(tmp_path / "runs.csv")["sweep"][0] == frames[0]["sweep"][0]
    # A text that is no number's shortest decimal is a sweep of its own.
    other = junction.sweep(grid={"turn": ["7,50" if separator == "," else "7.50"]}, seeds=1, ticks=100,
                           decimal_separator=separator)
    assert other["sweep"][0] != frames[0]["sweep"][0]
