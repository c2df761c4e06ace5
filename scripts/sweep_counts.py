#!/usr/bin/env python3
"""Per-bank figures of a sweep run: the seed runs compared and skipped, by reason.

Every sweep test prints one line when it ends,

  [sweep] CODE_B6AA1E_M0X0 at $B6AA1E: 10 seeds from 0, 7 compared, 3 skipped (1 unheld code, 1 open bus, 1 cap), ...

A seed is skipped when its interpreted run (the reference) tells nothing:
it ran code that no listing, gap or interpret line holds ("unheld code"),
it read an address that nothing answers ("open bus"), or the interpreter's
step or clock cap ended it ("cap"). A line without the reasons (an older
log) counts its skipped seeds as cap. This script reads such lines from test
output (ctest's log by default, so run it after `ctest --test-dir build -R
RoutineSweep`) and prints, per bank,

  [sweep] bank $B6: N seed runs compared, N skipped (R routines, K below half); skipped: a unheld code, b open bus, c cap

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

REASONS = ("unheld code", "open bus", "cap")

LINE = re.compile(
    r"\[sweep\] (?P<label>\S+)_M[01]X[01] at \$(?P<addr>[0-9A-F]{6}): (?P<seeds>\d+) seeds from (?P<base>\d+), "
    r"(?P<compared>\d+) compared, (?P<skipped>\d+) skipped(?: \((?P<reasons>[^)]*)\))?"
)
REASON = re.compile(r"(\d+) ([a-z ]+)")


def reason_counts(m):
    """The skipped seeds of a line by reason (a line without them: all cap)."""
    counts = dict.fromkeys(REASONS, 0)
    if m.group("reasons") is None:
        counts["cap"] = int(m.group("skipped"))
        return counts
    for part in m.group("reasons").split(","):
        r = REASON.fullmatch(part.strip())
        if r and r.group(2) in counts:
            counts[r.group(2)] += int(r.group(1))
    return counts


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("logs", nargs="*", default=["build/Testing/Temporary/LastTest.log"])
    parser.add_argument("--below-half", action="store_true")
    args = parser.parse_args()

    # test -> (label, bank, seeds, compared, skipped by reason), each variant's
    # test once (a log that holds a test twice counts its last line).
    per_test = {}
    for path in args.logs:
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in f:
                m = LINE.search(line)
                if not m:
                    continue
                test = m.group(0).split(" at ")[0]
                per_test[test] = (m.group("label"), int(m.group("addr")[:2], 16), int(m.group("seeds")),
                                  int(m.group("compared")), reason_counts(m))
    if not per_test:
        print("no sweep lines in " + ", ".join(args.logs), file=sys.stderr)
        return 2

    # label -> [bank, seeds, compared, skipped by reason]
    routines = {}
    for label, bank, seeds, compared, skipped in per_test.values():
        r = routines.setdefault(label, [bank, 0, 0, collections.Counter()])
        r[1] += seeds
        r[2] += compared
        r[3].update(skipped)

    # bank -> [compared, skipped by reason, routines, below half]
    banks = {}
    below = []
    for label, (bank, seeds, compared, skipped) in routines.items():
        b = banks.setdefault(bank, [0, collections.Counter(), 0, 0])
        b[0] += compared
        b[1].update(skipped)
        b[2] += 1
        if 2 * compared < seeds:
            b[3] += 1
            below.append((compared / seeds if seeds else 0.0, label, compared, seeds, skipped))

    def reasons_text(counter):
        return ", ".join(f"{counter[r]} {r}" for r in REASONS)

    for bank in sorted(banks):
        compared, skipped, count, low = banks[bank]
        print(f"[sweep] bank ${bank:02X}: {compared} seed runs compared, {sum(skipped.values())} skipped "
              f"({count} routines, {low} below half); skipped: {reasons_text(skipped)}")
    total_skipped = collections.Counter()
    for b in banks.values():
        total_skipped.update(b[1])
    print(f"[sweep] all banks: {sum(b[0] for b in banks.values())} seed runs compared, "
          f"{sum(total_skipped.values())} skipped ({sum(b[2] for b in banks.values())} routines, "
          f"{sum(b[3] for b in banks.values())} below half); skipped: {reasons_text(total_skipped)}")
    if args.below_half:
        for _, label, compared, seeds, skipped in sorted(below, key=lambda x: (x[0], x[1])):
            print(f"[sweep] below half: {label} compares {compared} of {seeds} seeds "
                  f"(skipped: {reasons_text(skipped)})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
