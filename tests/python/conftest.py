"""What the tests of the Python module share: junction-sim, run the way a
user runs it, and its CSV files read back as numbers."""

import csv
import os
import subprocess

import pytest


@pytest.fixture(scope="session")
def sim():
    """Runs junction-sim with the arguments; returns its completed process."""
    program = os.environ.get("JUNCTION_SIM")
    if not program:
        pytest.fail("JUNCTION_SIM names no junction-sim (CTest sets it)")

    def run(*args, check=True):
        done = subprocess.run([program, *map(str, args)], capture_output=True, text=True)
        if check and done.returncode != 0:
            pytest.fail(f"junction-sim {' '.join(map(str, args))} ended with {done.returncode}: {done.stderr}")
        return done

    return run


def read_csv(path):
    """The rows of a CSV file as dicts of texts."""
    with open(path, newline="") as file:
        return list(csv.DictReader(file))


def by_tick(rows):
    """Rows grouped by their tick, as a dict of lists."""
    grouped = {}
    for row in rows:
        grouped.setdefault(int(row["tick"]), []).append(row)
    return grouped
