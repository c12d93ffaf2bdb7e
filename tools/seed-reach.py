#!/usr/bin/env python3
"""Runs simulation seeds one process each, side by side, and tells how many seeds reached each check.

A seed reaches a check when its own run counts it above 0. Usage, from the repo's root:
    tools/seed-reach.py 1-200 [--jobs 6] [--binary build/release/bin/simulation_tests] [--out DIR]
Each seed's output is kept in DIR (a new temporary folder unless given) as <seed>.txt. With --tabulate
the seeds already in DIR are counted again without running anything.
"""

import argparse
import collections
import concurrent.futures
import os
import pathlib
import re
import subprocess
import sys
import tempfile

REACHED = re.compile(r"^reached (\d+)\t(.*)$")
FAILED = re.compile(r"^\[  FAILED  \] Seed/SimulationTest\.")
PASSED = re.compile(r"^\[  PASSED  \] 1 test")
# The checks whose reach is looked at first; every other line follows them.
FIRST = [
    "credits and scores compared with the server's",
    "power-ups compared with the server's",
    "My Tourneys rows compared with the server's",
    "bonus bars compared with the server's",
    "top-bar balances compared as shown",
]


def seeds_of(text):
    first, _, last = text.partition("-")
    return range(int(first), int(last or first) + 1)


def run_seed(binary, seed, out):
    env = dict(os.environ, SPINCUP_SEEDS=f"{seed}-{seed}")
    with open(out / f"{seed}.txt", "w") as file:
        subprocess.run([binary, "--gtest_filter=Seed/SimulationTest.*"], env=env, stdout=file,
                       stderr=subprocess.STDOUT, check=False)
    return seed


def read_seed(path):
    reach, failed, passed = {}, False, False
    for line in path.read_text(errors="replace").splitlines():
        if match := REACHED.match(line):
            reach[match[2]] = int(match[1])
        failed |= bool(FAILED.match(line))
        passed |= bool(PASSED.match(line))
    return reach, failed or not passed


def tabulate(out, seeds):
    reached = collections.Counter()
    failures = []
    counted = 0
    for seed in seeds:
        path = out / f"{seed}.txt"
        if not path.exists():
            continue
        counted += 1
        reach, failed = read_seed(path)
        reached.update(what for what, count in reach.items() if count > 0)
        if failed:
            failures.append(seed)
    names = FIRST + sorted(set(reached) - set(FIRST))
    print(f"{counted} seeds, in {out}")
    for what in names:
        share = 100 * reached[what] / counted if counted else 0
        print(f"{reached[what]:6d} {share:6.1f} %  {what}")
    print(f"failed: {len(failures)}", *failures)
    return not failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("seeds", help="A-B, or one seed")
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--binary", default="build/release/bin/simulation_tests")
    parser.add_argument("--out")
    parser.add_argument("--tabulate", action="store_true", help="count the outputs in --out only")
    options = parser.parse_args()
    out = pathlib.Path(options.out or tempfile.mkdtemp(prefix="seed-reach-"))
    out.mkdir(parents=True, exist_ok=True)
    seeds = seeds_of(options.seeds)
    if not options.tabulate:
        binary = str(pathlib.Path(options.binary).resolve())
        with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
            for _ in pool.map(lambda seed: run_seed(binary, seed, out), seeds):
                pass
    return 0 if tabulate(out, seeds) else 1


if __name__ == "__main__":
    sys.exit(main())
