#!/usr/bin/env python3
"""Checks of scripts/branch_coverage.py's reading on small files written here:
the sites of a routine file (below the generated marker only, by file and
line, with the branch's own address), the records of several processes
merged by OR whatever the path they were compiled from, the named edges as
the rules' check and the sweep tests print them, and the sites a rule names
apart from those left missing.

  scripts/tests/branch_coverage_test.py
"""
import os
import sys
import tempfile
import unittest

# Imported without leaving a compiled copy beside the script.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import branch_coverage as bc  # noqa: E402

ROUTINE = """// Walks the list.
//
//   $B8:B97B  B0 0C        BCS $B989
// kit_branch( in the opening comment is no site
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
int CODE_B8B918_M0X0(RecompCpu* cpu) {
    if (kit_branch(cpu, 0xB8B973, cpu->flag_c)) goto block_B989;           // $B8:B97B  BCS $B989
    if (kit_branch(cpu, 0xB8B97D, cpu->flag_c)) goto block_B989;           // $B8:B97F  BCS $B989
    if (kit_branch(cpu, 0xB8B981, !cpu->flag_z)) KIT_JMP(lbl::X, 0xB8B985); // $B8:B985  BNE $B990
}
"""


def tree(files):
    d = tempfile.TemporaryDirectory()
    for rel, text in files.items():
        path = os.path.join(d.name, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    return d


class Sites(unittest.TestCase):
    def test_the_sites_are_the_calls_below_the_marker_with_their_own_address(self):
        with tree({"game/b8/CODE_B8B918.cpp": ROUTINE, "game/b8/notes.txt": "kit_branch("}) as root:
            sites = bc.enumerate_sites(root)
        self.assertEqual([(s.file, s.line, s.label, s.address(), s.ins, s.jump) for s in sites], [
            ("game/b8/CODE_B8B918.cpp", 9, "CODE_B8B918", "$B8:B97B", "BCS $B989", False),
            ("game/b8/CODE_B8B918.cpp", 10, "CODE_B8B918", "$B8:B97F", "BCS $B989", False),
            ("game/b8/CODE_B8B918.cpp", 11, "CODE_B8B918", "$B8:B985", "BNE $B990", True),
        ])


class Records(unittest.TestCase):
    def test_records_of_several_processes_merge_by_or_and_keep_the_routine_file(self):
        with tree({
            "r/branches-10.tsv": "/src/a/game/b8/CODE_B8B918.cpp\t9\t1\t0\n/x/runner/src/kit/t.cpp\t3\t1\t1\n",
            "r/branches-11.tsv": "/other/checkout/game/b8/CODE_B8B918.cpp\t9\t0\t1\n"
                                 "/src/a/game/b8/CODE_B8B918.cpp\t10\t1\t0\nbroken line\n",
        }) as root:
            seen, files = bc.read_records(os.path.join(root, "r"))
        self.assertEqual(files, 2)
        self.assertEqual(dict(seen), {("game/b8/CODE_B8B918.cpp", 9): bc.TAKEN | bc.FELL,
                                      ("game/b8/CODE_B8B918.cpp", 10): bc.TAKEN})


class Named(unittest.TestCase):
    LINES = [
        "[sweep] CODE_B8B918: the rule names the edge $B8:B97F fall-through as untaken: the callers keep B high",
        "[sweep] CODE_B8B918_M0X0: the rule names the edge $B8:B97F fall-through as untaken: the callers keep B high",
        "[sweep] CODE_B8B918_M0X0: the rule names the edge $B8:B985 both as untaken: HandlerTest covers it",
        "[sweep] CODE_B8B918_M0X0: the rule names the blocks $B8:B989 as unreached: another kind of line",
    ]

    def test_both_forms_name_the_label_once(self):
        named = bc.read_named(self.LINES)
        self.assertEqual(dict(named), {
            ("CODE_B8B918", 0xB8B97F): [(bc.FELL, "the callers keep B high")],
            ("CODE_B8B918", 0xB8B985): [(bc.TAKEN | bc.FELL, "HandlerTest covers it")],
        })

    def test_a_site_is_named_only_when_its_rule_names_every_edge_it_misses(self):
        with tree({"game/b8/CODE_B8B918.cpp": ROUTINE}) as root:
            sites = bc.enumerate_sites(root)
        # $B97B never falls through (not named); $B97F never falls through
        # (named); $B985 has both edges, one of them named.
        sites[0].seen, sites[1].seen, sites[2].seen = bc.TAKEN, bc.TAKEN, bc.TAKEN | bc.FELL
        rows, taken_named = bc.classify(sites, bc.read_named(self.LINES))
        self.assertEqual([(s.address(), missing, left) for s, missing, left, _ in rows],
                         [("$B8:B97B", bc.FELL, bc.FELL), ("$B8:B97F", bc.FELL, 0)])
        self.assertEqual([(s.address(), bits) for s, bits in taken_named], [("$B8:B985", bc.TAKEN | bc.FELL)])
        out = []
        self.assertEqual(bc.figures(sites, rows, taken_named, {}, out.append), 1)
        self.assertIn("3 kit_branch sites in 1 files: 1 both edges, 2 one edge (2 never fall through, "
                      "0 never branch), 0 none (never run translated)", out[0])
        self.assertIn("of the 2 sites with an edge no test takes: 1 named by their rule, 1 missing", out[2])
        self.assertTrue(any("$B8:B97B  BCS $B989  never falls through  [missing]" in o for o in out))
        self.assertTrue(any("$B8:B97F  BCS $B989  never falls through  [named: the callers keep B high]" in o
                            for o in out))


if __name__ == "__main__":
    unittest.main()
