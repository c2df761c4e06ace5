#!/usr/bin/env python3
"""Per-bank figures of a sweep run: the seed runs compared and skipped, by reason.

Every sweep test prints one line when it ends,

  [sweep] CODE_B6AA1E_M0X0 at $B6AA1E: 10 seeds from 0, 8 compared (1 open bus, 2 clock read, 14 reads replayed), 2 skipped (1 unheld code, 1 cap), ...

A seed is skipped when its interpreted run (the reference) tells nothing:
it ran code that no listing, gap or interpret line holds ("unheld code"),
or the interpreter's step or clock cap ended it ("cap"). The compared seeds
whose reference read an address that nothing answers ("open bus") or read a
register whose value follows the clock ("clock read", with the reads the
seed's other runs were given: "reads replayed") are counted among the
compared ones. Older logs are read too: those that skipped seeds for open
bus or for a clock read show these skips by reason, a line without the
replayed reads counts none, and a line without the reasons counts its
skipped seeds as cap. This script reads such
lines from test output (ctest's log by default, so run it after `ctest
--test-dir build -R RoutineSweep`) and prints, per bank,

  [sweep] bank $B6: N seed runs compared (o open bus, k clock read, r reads replayed), N skipped (R routines, K below half); skipped: a unheld code, c cap

then the routines that compare fewer than half their seeds (all variants of
a label taken together), lowest first.

Every test also prints the blocks of its variant that the seeds reached,

  [sweep] CODE_B6AA1E_M0X0: 9 of the 12 blocks reached, 1 more named by the rule; unreached: $B6:AA40 $B6:AA52
  [sweep] CODE_B6AA1E_M0X0: the rule names the blocks $B6:AA31 as unreached: REASON
  [sweep] CODE_B6AA1E_M0X0: the blocks $B6:AA36 lie behind the edges the rule names ($B6:AA34 fall-through): ...

(B, the blocks the sweep tracks; R, those the interpreted run of a compared
seed reached; K, those of the others that the rule names, with the reason,
or that only the edges the rule names lead to; the list, the rest). Over several logs a block counts as reached when any
log reached it. Per bank and for all banks the script prints

  [sweep] reach bank $B6: B blocks tracked in T tests, R reached, K named by the rules, U unreached (P % reached)

  scripts/sweep_counts.py [--below-half] [--unreached] [LOG]...

LOG           test output to read (default: build/Testing/Temporary/LastTest.log);
              the logs of runs from several seed bases (QVR1_SWEEP_SEED_BASE) add up
--below-half  also list the routines below half, with their counts
--unreached   also list, per label, the blocks that no log reached and no rule
              names (with the variants each is unreached in); exits 1 when
              there is any

A test that a rule leaves unswept prints no such line and is not counted.
Exits 0, 1 as above, or 2 when no log holds a sweep line.
"""
import argparse
import collections
import re
import sys

REASONS = ("unheld code", "cap")
# Reasons of older logs: seeds the sweep no longer skips.
OLD_REASONS = ("open bus", "clock read")
# What the compared seeds' references read: the seeds that read open bus,
# those that read a register whose value follows the clock, and the reads of
# the latter that the seeds' other runs were given (older logs: none).
READS = ("open bus", "clock read", "reads replayed")

LINE = re.compile(
    r"\[sweep\] (?P<label>\S+)_M[01]X[01] at \$(?P<addr>[0-9A-F]{6}): (?P<seeds>\d+) seeds from (?P<base>\d+), "
    r"(?P<compared>\d+) compared(?: \((?P<reads>[^)]*)\))?, (?P<skipped>\d+) skipped(?: \((?P<reasons>[^)]*)\))?"
)
REASON = re.compile(r"(\d+) ([a-z ]+)")
REACH = re.compile(
    r"\[sweep\] (?P<test>(?P<label>\S+)_M[01]X[01]): (?P<reached>\d+) of the (?P<blocks>\d+) blocks reached"
    r"(?: \([^)]*\))?, (?P<named>\d+) more named by the rule; unreached: (?P<list>.*)$"
)
NAMED = re.compile(r"\[sweep\] (?P<test>\S+_M[01]X[01]): the rule names the blocks (?P<list>[$0-9A-F:_mx8136 ]+) as unreached: ")
# A block that only the edges the rule names lead to counts as named.
BEHIND = re.compile(r"\[sweep\] (?P<test>\S+_M[01]X[01]): the blocks (?P<list>[$0-9A-F:_mx8136 ]+) lie behind the "
                    r"edges the rule names \([^)]*\): ")
# A block's address; a block the body emits once per width carries the
# copy's width ("$80:B478_m8").
BLOCK = re.compile(r"\$[0-9A-F]{2}:[0-9A-F]{4}(?:_[mx](?:8|16))*")


class Reach:
    """One test's blocks over the logs that ran it: a block is reached when
    any log reached it, named when a log's rule named it unreached."""

    def __init__(self, label):
        self.label = label
        self.blocks = 0
        self.not_reached = None  # blocks no log so far reached (unreached or named)
        self.named = set()

    def add(self, blocks, not_reached, named):
        self.blocks = max(self.blocks, blocks)
        self.named |= named
        self.not_reached = not_reached if self.not_reached is None else self.not_reached & not_reached

    def figures(self):
        """(tracked, reached, named, unreached blocks)."""
        missing = self.not_reached or set()
        named = missing & self.named
        unreached = missing - named
        return self.blocks, self.blocks - len(missing), len(named), unreached


def read_reach(lines):
    """Per test, from one log: (label, blocks, the blocks left unreached and
    the blocks the rule names as unreached)."""
    out = {}
    named = collections.defaultdict(set)
    for line in lines:
        m = REACH.search(line)
        if m:
            unreached = set(BLOCK.findall(m.group("list")))
            out[m.group("test")] = (m.group("label"), int(m.group("blocks")), unreached)
            continue
        m = NAMED.search(line) or BEHIND.search(line)
        if m:
            named[m.group("test")] |= set(BLOCK.findall(m.group("list")))
    return {test: (label, blocks, unreached, named[test]) for test, (label, blocks, unreached) in out.items()}


def bank_of(block):
    return int(block[1:3], 16)


def reach_text(tracked, tests, reached, named, unreached):
    percent = 100.0 * reached / tracked if tracked else 100.0
    return (f"{tracked} blocks tracked in {tests} tests, {reached} reached, {named} named by the rules, "
            f"{unreached} unreached ({percent:.1f} % reached)")


def counts_of(text, words):
    """`N word, M word` as a dict over the words."""
    counts = dict.fromkeys(words, 0)
    for part in (text or "").split(","):
        r = REASON.fullmatch(part.strip())
        if r and r.group(2) in counts:
            counts[r.group(2)] += int(r.group(1))
    return counts


def reason_counts(m):
    """The skipped seeds of a line by reason (a line without them: all cap)."""
    if m.group("reasons") is None:
        counts = dict.fromkeys(REASONS + OLD_REASONS, 0)
        counts["cap"] = int(m.group("skipped"))
        return counts
    return counts_of(m.group("reasons"), REASONS + OLD_REASONS)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("logs", nargs="*", default=["build/Testing/Temporary/LastTest.log"])
    parser.add_argument("--below-half", action="store_true")
    parser.add_argument("--unreached", action="store_true")
    args = parser.parse_args()

    # (test, first seed) -> (label, bank, seeds, compared, skipped by reason):
    # logs of several seed bases add up, a test run twice from the same base
    # counts its last line.
    per_test = {}
    reach = {}  # test -> Reach
    for path in args.logs:
        with open(path, encoding="utf-8", errors="replace") as f:
            lines = f.readlines()
        for test, (label, blocks, unreached, named) in read_reach(lines).items():
            r = reach.setdefault(test, Reach(label))
            r.add(blocks, unreached | named, named)
        for line in lines:
            m = LINE.search(line)
            if not m:
                continue
            test = (m.group(0).split(" at ")[0], int(m.group("base")))
            per_test[test] = (m.group("label"), int(m.group("addr")[:2], 16), int(m.group("seeds")),
                              int(m.group("compared")), reason_counts(m), counts_of(m.group("reads"), READS))
    if not per_test:
        print("no sweep lines in " + ", ".join(args.logs), file=sys.stderr)
        return 2

    # label -> [bank, seeds, compared, skipped by reason, compared seeds' reads]
    routines = {}
    for label, bank, seeds, compared, skipped, reads in per_test.values():
        r = routines.setdefault(label, [bank, 0, 0, collections.Counter(), collections.Counter()])
        r[1] += seeds
        r[2] += compared
        r[3].update(skipped)
        r[4].update(reads)

    # bank -> [compared, skipped by reason, routines, below half, reads]
    banks = {}
    below = []
    for label, (bank, seeds, compared, skipped, reads) in routines.items():
        b = banks.setdefault(bank, [0, collections.Counter(), 0, 0, collections.Counter()])
        b[0] += compared
        b[1].update(skipped)
        b[2] += 1
        b[4].update(reads)
        if 2 * compared < seeds:
            b[3] += 1
            below.append((compared / seeds if seeds else 0.0, label, compared, seeds, skipped))

    # An older log's reasons are shown where it had them.
    shown = REASONS + tuple(r for r in OLD_REASONS if any(b[1][r] for b in banks.values()))

    def reasons_text(counter):
        return ", ".join(f"{counter[r]} {r}" for r in shown)

    def reads_text(counter):
        return ", ".join(f"{counter[r]} {r}" for r in READS)

    for bank in sorted(banks):
        compared, skipped, count, low, reads = banks[bank]
        print(f"[sweep] bank ${bank:02X}: {compared} seed runs compared ({reads_text(reads)}), "
              f"{sum(skipped.values())} skipped ({count} routines, {low} below half); "
              f"skipped: {reasons_text(skipped)}")
    total_skipped = collections.Counter()
    total_reads = collections.Counter()
    for b in banks.values():
        total_skipped.update(b[1])
        total_reads.update(b[4])
    print(f"[sweep] all banks: {sum(b[0] for b in banks.values())} seed runs compared ({reads_text(total_reads)}), "
          f"{sum(total_skipped.values())} skipped ({sum(b[2] for b in banks.values())} routines, "
          f"{sum(b[3] for b in banks.values())} below half); skipped: {reasons_text(total_skipped)}")
    if args.below_half:
        for _, label, compared, seeds, skipped in sorted(below, key=lambda x: (x[0], x[1])):
            print(f"[sweep] below half: {label} compares {compared} of {seeds} seeds "
                  f"(skipped: {reasons_text(skipped)})")

    # The reach: per bank (the bank of the routine's address), then all banks.
    bank_of_label = {label: bank for label, (bank, *_rest) in routines.items()}
    reach_banks = {}  # bank -> [tracked, tests, reached, named, unreached]
    left = collections.defaultdict(lambda: collections.defaultdict(list))  # label -> block -> variants
    for test, r in reach.items():
        tracked, reached, named, unreached = r.figures()
        bank = bank_of_label.get(r.label, bank_of(min(unreached)) if unreached else 0)
        b = reach_banks.setdefault(bank, [0, 0, 0, 0, 0])
        for i, v in enumerate((tracked, 1, reached, named, len(unreached))):
            b[i] += v
        for block in unreached:
            left[r.label][block].append(test[len(r.label) + 1:])
    for bank in sorted(reach_banks):
        print(f"[sweep] reach bank ${bank:02X}: " + reach_text(*reach_banks[bank]))
    if reach_banks:
        total = [sum(b[i] for b in reach_banks.values()) for i in range(5)]
        print("[sweep] reach all banks: " + reach_text(*total))
    if args.unreached:
        for label in sorted(left):
            blocks = left[label]
            listed = " ".join(f"{block} ({' '.join(sorted(blocks[block]))})" for block in sorted(blocks))
            print(f"[sweep] unreached {label}: {listed}")
        if left:
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
