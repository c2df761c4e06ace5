#!/usr/bin/env python3
"""Per-bank figures of a sweep run: the seed runs compared and skipped.

Every sweep test prints one line when it ends,

  [sweep] CODE_B6AA1E_M0X0 at $B6AA1E: 10 seeds from 0, 7 compared, 3 skipped, ...

(skipped: the interpreter's step or clock cap ended the interpreted run).
This script reads such lines from test output (ctest's log by default, so
run it after `ctest --test-dir build -R RoutineSweep`) and prints, per bank,

  [sweep] bank $B6: N seed runs compared, N skipped (R routines, K below half)

then the routines that compare fewer than half their seeds (all variants of
a label taken together), lowest first.

  scripts/sweep_counts.py [--below-half] [LOG]...

LOG           test output to read (default: build/Testing/Temporary/LastTest.log)
--below-half  also list the routines below half, with their counts

A test that a rule leaves unswept prints no such line and is not counted.
Exits 0, or 2 when no log holds a sweep line.
"""
import argparse
import collections
import re
import sys

LINE = re.compile(
    r"\[sweep\] (?P<label>\S+)_M[01]X[01] at \$(?P<addr>[0-9A-F]{6}): (?P<seeds>\d+) seeds from (?P<base>\d+), "
    r"(?P<compared>\d+) compared, (?P<skipped>\d+) skipped"
)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("logs", nargs="*", default=["build/Testing/Temporary/LastTest.log"])
    parser.add_argument("--below-half", action="store_true")
    args = parser.parse_args()

    # label -> [bank, seeds, compared, skipped], each variant's test once
    # (a log that holds a test twice counts its last line).
    per_test = {}
    for path in args.logs:
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in f:
                m = LINE.search(line)
                if not m:
                    continue
                test = m.group(0).split(" at ")[0]
                per_test[test] = (m.group("label"), int(m.group("addr")[:2], 16), int(m.group("seeds")),
                                  int(m.group("compared")), int(m.group("skipped")))
    if not per_test:
        print("no sweep lines in " + ", ".join(args.logs), file=sys.stderr)
        return 2

    routines = collections.defaultdict(lambda: [0, 0, 0, 0])
    for label, bank, seeds, compared, skipped in per_test.values():
        r = routines[label]
        r[0] = bank
        r[1] += seeds
        r[2] += compared
        r[3] += skipped

    banks = collections.defaultdict(lambda: [0, 0, 0, 0])
    below = []
    for label, (bank, seeds, compared, skipped) in routines.items():
        b = banks[bank]
        b[0] += compared
        b[1] += skipped
        b[2] += 1
        if 2 * compared < seeds:
            b[3] += 1
            below.append((compared / seeds if seeds else 0.0, label, compared, seeds))

    for bank in sorted(banks):
        compared, skipped, count, low = banks[bank]
        print(f"[sweep] bank ${bank:02X}: {compared} seed runs compared, {skipped} skipped "
              f"({count} routines, {low} below half)")
    total = [sum(b[i] for b in banks.values()) for i in range(4)]
    print(f"[sweep] all banks: {total[0]} seed runs compared, {total[1]} skipped "
          f"({total[2]} routines, {total[3]} below half)")
    if args.below_half:
        for _, label, compared, seeds in sorted(below):
            print(f"[sweep] below half: {label} compares {compared} of {seeds} seeds")
    return 0


if __name__ == "__main__":
    sys.exit(main())
