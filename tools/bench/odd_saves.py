#!/usr/bin/env python3
"""How long the driver takes from its start to the first frame drawn, on saves that are whole and on saves
that hold what no game wrote: many members that the game does not know, values nested very deeply, and a
save, last save or preferences file of a gigabyte (sparse, so it costs no disk).

    tools/bench/odd_saves.py [DRIVER] [RUNS] [PART]

DRIVER defaults to build/dunmarrow-drive, RUNS to 3; with PART, only the cases whose name holds it run (say
"sparse"). A run is stopped after TIMEOUT seconds. Each case runs the script `start` and `shot` on a data
folder made for it, and prints one line of JSON: the case, the fastest and slowest run in seconds, the
driver's largest resident memory in MB, and its exit code. Nothing here is a test: the figures go to docs/speed.md.
"""

import json
import os
import signal
import subprocess
import sys
import tempfile
import threading
import time

SAVE = "tests/saves/late.dat"
# A run that takes longer is stopped, and counts as this long.
TIMEOUT = 120
GIGABYTE = 1 << 30


def unknown_keys(save, count):
    # One line of members that no section knows, after the plain numbers, as a later version might write.
    members = "".join(f'"unknown{n}":{n},' for n in range(count))
    head, rest = save.split("\n", 1)
    return f"{head}\n{members}\n{rest}"


def dense_keys(save, count):
    # As many members as fit under the largest file that is read: keys of three characters, none a known one.
    letters = [chr(c) for c in range(ord("#"), ord("~") + 1) if chr(c) not in '\\"']
    keys = (a + b + c for a in letters for b in letters for c in letters if not (a + b + c).isalpha())
    members = "".join(f'"{key}":0,' for key, _ in zip(keys, range(count)))
    head, rest = save.split("\n", 1)
    return f"{head}\n{members}\n{rest}"


class Link:
    """A link to another file of the case, named from the data folder."""

    def __init__(self, target):
        self.target = target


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
    # A number stands for a sparse file of that many bytes.
    yield "1 GB sparse user.dat", {"user.dat": GIGABYTE, "user.dat.last": save}
    yield "1 GB sparse user.dat.last", {"user.dat": save, "user.dat.last": GIGABYTE}
    yield "1 GB sparse prefs.json", {"user.dat": save, "user.dat.last": save, "prefs.json": GIGABYTE}
    yield "1 GB sparse user.dat, user.dat.last and prefs.json", {"user.dat": GIGABYTE, "user.dat.last": GIGABYTE,
                                                                  "prefs.json": GIGABYTE}
    yield "user.dat links to a 1 GB sparse file", {"elsewhere/kept.dat": GIGABYTE, "user.dat": Link("elsewhere/kept.dat"),
                                                   "user.dat.last": save}
    yield "500000 unknown keys in user.dat (4 MB, the densest read)", {"user.dat": dense_keys(save, 500_000),
                                                                        "user.dat.last": save}


def run(driver, files):
    with tempfile.TemporaryDirectory() as folder:
        for name, text in files.items():
            path = os.path.join(folder, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            if isinstance(text, Link):
                os.symlink(text.target, path)
                continue
            with open(path, "w", encoding="utf-8") as out:
                if isinstance(text, int):
                    out.truncate(text)
                else:
                    out.write(text)
        script = os.path.join(folder, "script")
        with open(script, "w", encoding="utf-8") as out:
            out.write(f"start\nshot {os.path.join(folder, 'first.png')}\n")
        began = time.monotonic()
        game = subprocess.Popen([driver, "--data", folder, script], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        timer = threading.Timer(TIMEOUT, game.send_signal, [signal.SIGKILL])
        timer.start()
        # The child's own figures, not the largest of all children so far.
        _, status, usage = os.wait4(game.pid, 0)
        timer.cancel()
        taken = time.monotonic() - began
        code = "timeout" if taken >= TIMEOUT else os.waitstatus_to_exitcode(status)
        return taken, usage.ru_maxrss // 1024, code


def main():
    driver = sys.argv[1] if len(sys.argv) > 1 else "build/dunmarrow-drive"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    part = sys.argv[3] if len(sys.argv) > 3 else ""
    with open(SAVE, encoding="utf-8") as file:
        save = file.read()
    for name, files in cases(save):
        if part not in name:
            continue
        results = [run(driver, files) for _ in range(runs)]
        seconds = [taken for taken, _, _ in results]
        print(json.dumps({"case": name, "fastest_s": round(min(seconds), 2), "slowest_s": round(max(seconds), 2),
                          "memory_mb": max(memory for _, memory, _ in results),
                          "exit": sorted({str(code) for _, _, code in results})}), flush=True)


if __name__ == "__main__":
    main()
