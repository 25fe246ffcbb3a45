#!/usr/bin/env python3
"""How long the driver takes from its start to the first frame drawn, on saves that are whole and on saves
that hold what no game wrote: many members that the game does not know, and values nested very deeply.

    tools/bench/odd_saves.py [DRIVER] [RUNS]

DRIVER defaults to build/dunmarrow-drive, RUNS to 3; a run is stopped after TIMEOUT seconds. Each case runs the script `start` and `shot` on a data
folder made for it, and prints one line of JSON: the case, the fastest and slowest run in seconds, and the
driver's exit code. Nothing here is a test: the figures go to docs/speed.md.
"""

import json
import os
import subprocess
import sys
import tempfile
import time

SAVE = "tests/saves/late.dat"
# A run that takes longer is stopped, and counts as this long.
TIMEOUT = 120


def unknown_keys(save, count):
    # One line of members that no section knows, after the plain numbers, as a later version might write.
    members = "".join(f'"unknown{n}":{n},' for n in range(count))
    head, rest = save.split("\n", 1)
    return f"{head}\n{members}\n{rest}"


def nested(save, depth):
    # A list in a list, `depth` deep, as a member of its own.
    head, rest = save.split("\n", 1)
    return f'{head}\n"deep":{"[" * depth}{"]" * depth},\n{rest}'


def deep_prefs(depth):
    return '{\n  "lang": 1,\n  "deep": ' + "[" * depth + "]" * depth + ',\n  "key_policy_x": 1\n}\n'


def cases(save):
    yield "whole save", {"user.dat": save, "user.dat.last": save}
    for count in (10_000, 30_000, 100_000, 1_000_000):
        yield f"{count} unknown keys in user.dat", {"user.dat": unknown_keys(save, count), "user.dat.last": save}
    yield "100000 deep in user.dat", {"user.dat": nested(save, 100_000), "user.dat.last": save}
    yield "300000 deep in user.dat.last", {"user.dat": save, "user.dat.last": nested(save, 300_000)}
    yield "1000000 deep in user.dat", {"user.dat": nested(save, 1_000_000), "user.dat.last": save}
    yield "300000 deep in prefs.json", {"user.dat": save, "user.dat.last": save, "prefs.json": deep_prefs(300_000)}


def run(driver, files):
    with tempfile.TemporaryDirectory() as folder:
        for name, text in files.items():
            with open(os.path.join(folder, name), "w", encoding="utf-8") as out:
                out.write(text)
        script = f"start\nshot {os.path.join(folder, 'first.png')}\n"
        began = time.monotonic()
        try:
            done = subprocess.run([driver, "--data", folder, "-"], input=script.encode(), capture_output=True,
                                  check=False, timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            return time.monotonic() - began, "timeout"
        return time.monotonic() - began, done.returncode


def main():
    driver = sys.argv[1] if len(sys.argv) > 1 else "build/dunmarrow-drive"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    with open(SAVE, encoding="utf-8") as file:
        save = file.read()
    for name, files in cases(save):
        results = [run(driver, files) for _ in range(runs)]
        seconds = [taken for taken, _ in results]
        print(json.dumps({"case": name, "fastest_s": round(min(seconds), 2), "slowest_s": round(max(seconds), 2),
                          "exit": sorted({str(code) for _, code in results})}), flush=True)


if __name__ == "__main__":
    main()
