"""junction.sweep against junction-sim's runs and aggregate files of the same
sweep, read back with the module's reader and with pandas."""

import sys

import numpy as np
import pandas
import pytest

import junction


def assert_same_runs(runs, expected):
    assert list(runs.columns) == list(expected.columns)
    pandas.testing.assert_frame_equal(runs, expected, check_exact=True)


@pytest.fixture(scope="module")
def swept(sim, tmp_path_factory):
    """One sweep, run by junction-sim into a runs file and an aggregate, and by the module."""
    folder = tmp_path_factory.mktemp("sweep")
    runs_csv, aggregate_csv = folder / "runs.csv", folder / "aggregate.csv"
    sim("--sweep", "turn=0:30:10", "--sweep", "min-group=1:5:2", "--seeds", 3, "--ticks", 900,
        "--min-speed", "4", "--detector", "main:400", "--detector", "branch:320", "--jobs", 3,
        "--runs", runs_csv, "--aggregate", aggregate_csv)
    runs = junction.sweep(grid={"turn": range(0, 31, 10), "min_group": [1, 3, 5]}, seeds=3, ticks=900,
                          detectors=["main:400", "branch:320"], min_speed=4, jobs=3)
    return runs, runs_csv, aggregate_csv


def test_sweep_is_the_runs_file(swept):
    runs, runs_csv, _ = swept
    assert isinstance(runs, pandas.DataFrame)
    assert len(runs) == 4 * 3 * 3
    assert_same_runs(runs, junction.read_runs(str(runs_csv)))
    # In grid order, seeds fastest; settings as numbers.
    assert list(runs["turn"][:9]) == [0.0] * 9
    assert list(runs["min_group"][:9]) == [1, 1, 1, 3, 3, 3, 5, 5, 5]
    assert list(runs["seed"][:3]) == [0, 1, 2]
    assert runs["turn"].dtype == np.float64 and runs["min_group"].dtype == np.int64
    # The figures as pandas reads the file itself.
    # pandas reads the shortest round-trip texts back exactly only when asked to.
    plain = pandas.read_csv(runs_csv, float_precision="round_trip")
    for key in plain.columns:
        if plain[key].dtype.kind in "if":
            np.testing.assert_array_equal(runs[key].to_numpy(dtype=float), plain[key].to_numpy(dtype=float),
                                          err_msg=key)
        else:
            assert list(runs[key]) == list(plain[key].astype(str)), key
    assert runs["detector_main_400_passages"].sum() > 0


def test_aggregate_is_junction_sims(swept):
    runs, _, aggregate_csv = swept
    tidy = junction.aggregate(runs)
    assert list(tidy.columns) == ["point", "min_speed", "max_speed", "turn", "min_interval", "min_group", "metric",
                                  "mean", "sd", "ci95_low", "ci95_high", "n"]
    wide = pandas.read_csv(aggregate_csv, float_precision="round_trip")
    assert tidy["point"].nunique() == len(wide) == 12
    for (point, metric), row in tidy.set_index(["point", "metric"]).iterrows():
        expected = wide.iloc[point]
        assert row["turn"] == expected["turn"] and row["min_group"] == expected["min_group"]
        point_runs = runs[(runs["turn"] == row["turn"]) & (runs["min_group"] == row["min_group"])]
        assert len(point_runs) == expected["runs"] == 3
        assert row["n"] == point_runs[metric].notna().sum()
        for figure, column in [("mean", "_mean"), ("sd", "_sd"), ("ci95_low", "_ci95_low"),
                               ("ci95_high", "_ci95_high")]:
            np.testing.assert_equal(row[figure], expected[metric + column], err_msg=f"{point} {metric} {figure}")
    # The same from the runs file read back.
    pandas.testing.assert_frame_equal(junction.aggregate(junction.read_runs(str(aggregate_csv.parent / "runs.csv"))),
                                      tidy)


def test_any_values_and_seed_lists(sim, tmp_path):
    # Values that are no progression are the runs of their pieces, one after another.
    pieces = []
    for index, sweep in enumerate(["min-group=1:2:1", "min-group=5:5:1"]):
        path = tmp_path / f"runs-{index}.csv"
        sim("--sweep", sweep, "--seed-list", "4,9", "--ticks", 500, "--turn", "12.5", "--runs", path)
        pieces.append(str(path))
    runs = junction.sweep(grid={"min-group": [1, 2, 5]}, seeds=[4, 9], ticks=500, turn=12.5)
    assert_same_runs(runs, junction.read_runs(*pieces))
    assert list(runs["seed"]) == [4, 9] * 3


def test_comma_separator(sim, tmp_path):
    path = tmp_path / "runs.csv"
    sim("--sweep", "max-speed=50:60:2.5", "--seeds", 2, "--ticks", 400, "--decimal-separator", ",",
        "--runs", path)
    runs = junction.sweep(grid={"max_speed": [50, 52.5, 55, 57.5, 60]}, seeds=2, ticks=400, decimal_separator=",")
    assert_same_runs(runs, junction.read_runs(str(path), decimal_separator=","))
    assert list(runs["max_speed"][::2]) == [50.0, 52.5, 55.0, 57.5, 60.0]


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
    assert done.stderr == "junction-sim: " + str(raised.value) + "\n"
    with pytest.raises(ValueError, match="not a setting"):
        junction.sweep(grid={"speed": [1]}, seeds=1, ticks=10)
    with pytest.raises(ValueError, match="no values"):
        junction.sweep(grid={"turn": []}, seeds=1, ticks=10)
    with pytest.raises(ValueError, match="--detector"):
        junction.sweep(grid={"turn": [1]}, seeds=1, ticks=10, detectors=["main:400", "main:4e2"])
