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
    assert list(series) == list(rows[0])
    assert len(series["tick"]) == len(rows) == ticks // every
    for key, values in series.items():
        for value, row in zip(values, rows):
            text = row[key]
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
        assert done.stderr.startswith("junction-sim: " + str(raised.value) + "\n"), name


def test_detector_placed_later_counts_from_then():
    run = junction.Run()
    run.step(1000)
    run.add_detector("main:250")
    run.record()
    run.step(1000)
    passages = run.passages()
    assert len(passages) > 0 and passages["tick"].min() > 1000
    flow = run.series()["flow_main:250_veh_h"]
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
