"""Scenarios, interventions and trajectories against junction-sim: a run of
a scenario file or of its keys as keywords, cars made to drive at a speed,
and every tick's cars in one call, equal to junction-sim's --scenario,
--intervene and --trace."""

import json
import pathlib

import numpy as np
import pytest

import junction

# The shipped scenarios of one run (not those of a sweep).
SCENARIOS = [path for path in sorted((pathlib.Path(__file__).parents[2] / "data" / "scenarios").glob("*.json"))
             if "sweep" not in json.loads(path.read_text())]
FIELDS = ("tick", "slot", "number", "kind", "x", "y", "pos", "speed", "leader")


def trace_of(path):
    """junction-sim's trace file as a structured array of the module's trajectory dtype."""
    rows = np.genfromtxt(path, delimiter=",", names=True, dtype=None, encoding="ascii")
    return np.atleast_1d(rows)


def assert_trace(rows, path):
    expected = trace_of(path)
    assert rows.dtype.names == FIELDS
    assert len(rows) == len(expected) > 0
    for field in FIELDS:
        # Exact: the trace writes each double's shortest text that reads back to it.
        assert np.array_equal(rows[field], expected[field]), field


def sim_stderr_notes(done):
    return [line for line in done.stderr.splitlines() if line.startswith("tick ")]


@pytest.mark.parametrize("scenario", SCENARIOS, ids=[path.stem for path in SCENARIOS])
def test_a_scenario_runs_as_junction_sims(sim, tmp_path, scenario):
    done = sim("--scenario", scenario, "--trace", tmp_path / "trace.csv")
    run = junction.Run.from_scenario(scenario)
    keys = json.loads(scenario.read_text())
    assert run.planned_ticks == keys["ticks"]
    assert run.description == keys["description"]
    assert_trace(run.trajectory(run.planned_ticks), tmp_path / "trace.csv")
    assert run.notes == sim_stderr_notes(done)
    # Its command replays it in junction-sim.
    sim(*run.command, "--trace", tmp_path / "replay.csv")
    assert_trace(trace_of(tmp_path / "trace.csv"), tmp_path / "replay.csv")


def test_scenario_keys_are_keywords(tmp_path):
    keys = {"turn": "0", "min_interval": "4", "seed": 5, "ticks": 900, "detectors": ["main:300"],
            "set": [{"tick": 200, "box": "max-speed", "text": "60"}, {"tick": 500, "box": "turn", "text": "25"}],
            "intervene": [{"tick": 301, "car": 40, "kmh": 0, "ticks": 30}, {"tick": 700, "car": 1, "kmh": 12.5, "ticks": 1}]}
    scenario = tmp_path / "keys.json"
    scenario.write_text(json.dumps(keys))
    from_file = junction.Run.from_scenario(scenario)
    tuples = dict(keys, set=[(200, "max_speed", "60"), (500, "turn", "25")],
                  intervene=[(301, 40, 0, 30), (700, 1, 12.5)], detectors="main:300")
    runs = [from_file, junction.Run(**keys), junction.Run(**tuples)]
    assert len({tuple(run.command) for run in runs}) == 1
    traces = [run.trajectory(900) for run in runs]
    for run, trace in zip(runs[1:], traces[1:]):
        assert np.array_equal(trace, traces[0])
        assert np.array_equal(run.passages(), runs[0].passages())
    # Keywords override the file's keys.
    assert junction.Run.from_scenario(scenario, turn=30).texts["turn"] == "30"


def test_refused_scenarios(tmp_path):
    with pytest.raises(FileNotFoundError) as missing:
        junction.Run.from_scenario(tmp_path / "missing.json")
    assert missing.value.filename == str(tmp_path / "missing.json")
    with pytest.raises(ValueError, match="directory"):
        junction.Run.from_scenario(tmp_path)
    study = tmp_path / "study.json"
    study.write_text('{"sweep": [{"box": "turn", "from": 0, "to": 10, "step": 5}], "seeds": [1, 2]}')
    with pytest.raises(ValueError, match="study"):
        junction.Run.from_scenario(study)
    wrong = tmp_path / "wrong.json"
    wrong.write_text('{"turn": "abc"}')
    with pytest.raises(ValueError, match="wrong.json: turn: 'abc'"):
        junction.Run.from_scenario(wrong)


@pytest.mark.parametrize("kwargs", [{}, {"seed": 9, "turn": "45"}, {"tick_ms": 0}], ids=["defaults", "busy", "failing"])
def test_trajectories_are_junction_sims_trace_in_any_chunks(sim, tmp_path, kwargs):
    args = [arg for key, value in kwargs.items() for arg in ("--" + key.replace("_", "-"), value)]
    sim("--ticks", 1800, "--set", "901:turn=70", *args, "--trace", tmp_path / "trace.csv")
    run = junction.Run(**kwargs)
    parts = [run.trajectory(1), run.step(899, trace=True)]
    run.set("turn", 70)
    parts += [run.step(0, trace=True), run.trajectory(900)]
    assert parts[2].dtype == parts[0].dtype and len(parts[2]) == 0
    rows = np.concatenate(parts)
    assert_trace(rows, tmp_path / "trace.csv")
    assert np.array_equal(rows[rows["tick"] == 1800][list(FIELDS[1:])], run.cars())
    frame = junction.to_frame(rows)
    assert list(frame.columns) == list(FIELDS) and len(frame) == len(rows)


def test_interventions_are_junction_sims(sim, tmp_path):
    done = sim("--ticks", 1000, "--turn", "0", "--intervene", "301:70=0:40", "--intervene", "320:75=5.5",
               "--intervene", "600:5000=10:3", "--trace", tmp_path / "trace.csv")
    run = junction.Run(turn=0)
    run.step(250)
    run.intervene(70, 0, ticks=40, tick=301)
    rows = [run.trajectory(50)]
    run.intervene(np.int64(75), np.float32(5.5), tick=320)
    run.intervene(5000, 10, 3, tick=600)
    rows.append(run.trajectory(700))
    assert_trace(np.concatenate([junction.Run(turn=0).trajectory(250), *rows]), tmp_path / "trace.csv")
    assert run.notes == sim_stderr_notes(done) == ["tick 600: car 5000 is not on the road"]
    assert "--intervene" in run.command and "301:70=0:40" in run.command and "320:75=5.5" in run.command


@pytest.mark.parametrize("text, call", [
    ("5:0=10", dict(car=0, kmh=10)),
    ("5:3=-1", dict(car=3, kmh=-1)),
    ("5:3=1:0", dict(car=3, kmh=1, ticks=0)),
], ids=["car", "speed", "ticks"])
def test_interventions_are_refused_as_junction_sim_refuses_them(sim, text, call):
    done = sim("--intervene", text, check=False)
    assert done.returncode == 2
    run = junction.Run()
    run.step(4)
    with pytest.raises(ValueError) as raised:
        run.intervene(**call)
    message = str(raised.value)
    assert message.startswith("intervene: ")
    assert done.stderr.startswith("junction-sim: --" + message + "\n")


def test_an_intervention_must_come_after_the_current_tick():
    run = junction.Run()
    run.step(10)
    with pytest.raises(ValueError, match="^tick must be after the current tick, 10"):
        run.intervene(1, 10, tick=10)
    with pytest.raises(ValueError, match="^intervene: tick '0' is not a tick number"):
        run.intervene(1, 10, tick=0)
    with pytest.raises(TypeError, match="^intervene.kmh: a number, not str"):
        run.intervene(1, "fast")
