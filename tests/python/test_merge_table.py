"""junction.read_runs against the table of merge refusals that junction-sim's
--from-runs is held to as well (tests/experiment/merge_refusals.json): a
ValueError in the table's words. aggregate refuses them the same way once a
file is read with allow_partial."""

import json
import os

import pytest

import junction

TABLE_PATH = os.path.join(os.path.dirname(__file__), "..", "experiment", "merge_refusals.json")
with open(TABLE_PATH) as table_file:
    TABLE = json.load(table_file)


def make_file(sim, folder, file_case):
    """The file that file_case describes in folder, as the table says."""
    path = folder / file_case["name"]
    if "text" in file_case:
        path.write_text(file_case["text"])
        return path
    args = [*TABLE["sweep"], "--ticks", file_case["ticks"], "--runs", path]
    for detector in file_case.get("detectors", []):
        args += ["--detector", detector]
    sim(*args)
    lines = path.read_text().splitlines()
    header = lines[0].split(",")
    for edit in file_case.get("edits", []):
        fields = lines[edit["line"]].split(",")
        fields[header.index(edit["column"])] = edit["value"]
        lines[edit["line"]] = ",".join(fields)
    kept = [lines[0]] + (lines[1:] if "lines" not in file_case else [lines[n] for n in file_case["lines"]])
    path.write_text("".join(line + "\n" for line in kept))
    return path


@pytest.mark.parametrize("case", TABLE["cases"], ids=[case["name"] for case in TABLE["cases"]])
def test_read_runs_refuses_what_from_runs_refuses(sim, tmp_path, case):
    paths = []
    for file_case in case["files"]:
        path = tmp_path / file_case["name"]
        if not path.exists():
            make_file(sim, tmp_path, file_case)
        paths.append(str(path))
    message = case["message"].replace("{d}", str(tmp_path))
    with pytest.raises(ValueError) as refused:
        junction.read_runs(*paths)
    assert str(refused.value) == message


def test_aggregate_takes_extra_columns_and_refuses_a_partial_sweep(sim, tmp_path):
    path = tmp_path / "a.csv"
    sim(*TABLE["sweep"], "--ticks", 100, "--runs", path, "--aggregate-long", tmp_path / "long.csv")
    runs = junction.read_runs(str(path))
    tidy = junction.aggregate(runs)
    # A column of one's own, anywhere, is left out.
    runs["flow_per_car"] = runs["flow_per_hour"] / runs["cars_entered"]
    runs.insert(3, "note", "mine")
    assert junction.aggregate(runs).equals(tidy)
    some = runs[runs["seed"] != 1]
    with pytest.raises(ValueError) as refused:
        junction.aggregate(some)
    assert str(refused.value) == ("the sweep is incomplete: 2 of 4 runs missing (runs 1 and 3); run the shards "
                                  "that hold them, or aggregate what is there with --allow-partial")
    assert list(junction.aggregate(some, allow_partial=True)["n"].unique()) == [1]
