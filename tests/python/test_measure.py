"""Detectors and the plotted series against junction-sim's --detectors and
--timeseries of the same run."""

import math

import numpy as np
import pytest

import junction
from conftest import read_csv

DETECTORS = ["main:400", "main:120.5", "branch:300", "main:-4"]


@pytest.mark.parametrize("every", [1, 7])
def test_passages_and_series_are_junction_sims(sim, tmp_path, every):
    ticks = 3000
    passages_csv, series_csv = tmp_path / "passages.csv", tmp_path / "series.csv"
    detectors = [arg for name in DETECTORS for arg in ("--detector", name)]
    sim("--ticks", ticks, "--turn", "30", "--min-speed", "-5", "--set", "900:max-speed=40", *detectors,
        "--detectors", passages_csv, "--timeseries", series_csv, "--every", every)

    run = junction.Run(turn="30", min_speed="-5")
    for name in DETECTORS:
        run.add_detector(name)
    run.record(every=every)
    run.step(899)
    run.set("max-speed", "40")
    run.step(ticks - 899)

    passages = run.passages()
    expected = read_csv(passages_csv)
    assert len(passages) == len(expected) > 0
    assert passages.dtype.names == ("tick", "detector", "number", "kind", "speed")
    for passage, row in zip(passages, expected):
        assert (int(passage["tick"]), str(passage["detector"]), int(passage["number"]), int(passage["kind"])) == (
            int(row["tick"]), row["detector"], int(row["number"]), int(row["kind"]))
        assert passage["speed"] == float(row["speed"])

    series = run.series()
    rows = read_csv(series_csv)
    # The module names a detector's flow as a sweep's runs do; the former
    # name, the time series file's, still answers.
    stems = ["detector_main_400", "detector_main_120p5", "detector_branch_300", "detector_main_minus4"]
    columns = dict(zip(rows[0], list(rows[0])[:5] + [stem + "_flow_per_hour" for stem in stems]))
    assert list(series) == list(columns.values())
    assert len(series["tick"]) == len(rows) == ticks // every
    for name in DETECTORS:
        assert series[f"flow_{name}_veh_h"] is series[columns[f"flow_{name}_veh_h"]]
    for column, key in columns.items():
        values = series[key]
        for value, row in zip(values, rows):
            text = row[column]
            if text == "":
                assert math.isnan(value), key
            else:
                assert value == float(text), key


def test_detector_refused_as_junction_sim_refuses_it(sim):
    for name in ["main:600", "branch:100", "side:3", "main:x"]:
        done = sim("--detector", name, check=False)
        assert done.returncode == 2
        with pytest.raises(ValueError) as raised:
            junction.Run().add_detector(name)
        message = str(raised.value)
        assert message.startswith("detector: ")
        assert done.stderr.startswith("junction-sim: --" + message + "\n"), name


def test_detector_placed_later_counts_from_then():
    run = junction.Run()
    run.step(1000)
    run.add_detector("main:250")
    run.record()
    run.step(1000)
    passages = run.passages()
    assert len(passages) > 0 and passages["tick"].min() > 1000
    flow = run.series()["detector_main_250_flow_per_hour"]
    # No flow over less than 10 s of counting.
    assert np.isnan(flow[:199]).all() and not np.isnan(flow[199:]).any()


def test_series_needs_a_recording_and_one_period():
    run = junction.Run()
    with pytest.raises(ValueError, match="record"):
        run.series()
    run.record(every=5)
    run.record(every=5)
    with pytest.raises(ValueError):
        run.record(every=2)
    with pytest.raises(ValueError):
        junction.Run().record(every=0)


def test_series_and_sweeps_name_a_detectors_flow_alike():
    # At 60 s the series' flow (over the last 60 s) and the run's (over the
    # whole run) count the same passages.
    runs = junction.sweep(seeds=1, ticks=1200, detectors=["main:400", "branch:262.5"])
    run = junction.Run(detectors=["main:400", "branch:262.5"])
    run.record(every=1200)
    run.step(1200)
    series = run.series()
    for stem in ["detector_main_400", "detector_branch_262p5"]:
        assert series[stem + "_flow_per_hour"][-1] == runs[stem + "_flow_per_hour"][0]
