#!/usr/bin/env python3
"""Checks of scripts/sweep_counts.py on small logs written here: the seed
counts per bank (old and new lines), and the reach over several logs (a
block reached when any log reached it, the blocks a rule names, --unreached
and its exit code).

  scripts/tests/sweep_counts_test.py
"""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sweep_counts.py")


def run(logs, *flags):
    """The script's exit code and output over the logs (texts)."""
    with tempfile.TemporaryDirectory() as d:
        paths = []
        for i, text in enumerate(logs):
            path = os.path.join(d, f"log{i}.txt")
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            paths.append(path)
        p = subprocess.run([sys.executable, SCRIPT, *flags, *paths], capture_output=True, text=True)
        return p.returncode, p.stdout + p.stderr


def seeds_line(test, addr, base, compared=10):
    return (f"[sweep] {test} at ${addr}: 10 seeds from {base}, {compared} compared (0 open bus, 0 clock read, "
            f"0 reads replayed), {10 - compared} skipped ({10 - compared} unheld code, 0 cap), 40 runs, 1.0 ms\n")


class SeedCounts(unittest.TestCase):
    def test_an_old_log_keeps_its_figures_and_has_no_reach(self):
        log = ("[sweep] CODE_B6AA1E_M0X0 at $B6AA1E: 10 seeds from 0, 8 compared (1 open bus, 0 clock read), "
               "2 skipped (1 unheld code, 1 cap, 0 clock read), 40 runs, 3.0 ms\n"
               "[sweep] CODE_B6AA1E_M1X1 at $B6AA1E: 3 seeds from 0, 1 compared, 2 skipped, 9 runs, 1.0 ms\n")
        code, out = run([log], "--below-half")
        self.assertEqual(code, 0, out)
        self.assertIn("[sweep] bank $B6: 9 seed runs compared (1 open bus, 0 clock read, 0 reads replayed), "
                      "4 skipped (1 routines, 0 below half); skipped: 1 unheld code, 3 cap", out)
        self.assertNotIn("reach", out)

    def test_an_old_logs_clock_read_skips_show_and_replayed_reads_add_up(self):
        old = ("[sweep] CODE_B6AA1E_M0X0 at $B6AA1E: 10 seeds from 0, 8 compared (1 open bus, 1 clock read), "
               "2 skipped (0 unheld code, 0 cap, 2 clock read), 40 runs, 3.0 ms\n")
        new = ("[sweep] CODE_B6AA1E_M0X0 at $B6AA1E: 10 seeds from 10, 10 compared (0 open bus, 3 clock read, "
               "17 reads replayed), 0 skipped (0 unheld code, 0 cap), 40 runs, 3.0 ms\n")
        code, out = run([old, new])
        self.assertEqual(code, 0, out)
        self.assertIn("[sweep] bank $B6: 18 seed runs compared (1 open bus, 4 clock read, 17 reads replayed), "
                      "2 skipped (1 routines, 0 below half); skipped: 0 unheld code, 0 cap, 2 clock read", out)

    def test_no_sweep_line_exits_2(self):
        code, out = run(["nothing here\n"])
        self.assertEqual(code, 2, out)


class ReachOverLogs(unittest.TestCase):
    # Two bases of the same tests: $80:8010 is unreached in the first and
    # reached in the second; $80:8020 in neither; $80:8030 named by the rule.
    BASE0 = (seeds_line("CODE_808000_M0X0", "808000", 0)
             + "[sweep] CODE_808000_M0X0: 2 of the 5 blocks reached, 1 more named by the rule; "
               "unreached: $80:8010 $80:8020\n"
               "[sweep] CODE_808000_M0X0: the rule names the blocks $80:8030 as unreached: no caller gives mode 3\n"
             + seeds_line("CODE_818000_M1X1", "818000", 0)
             + "[sweep] CODE_818000_M1X1: 0 of the 0 blocks reached (no block of its own: its listing is "
               "CODE_018000's, shown in another bank), 0 more named by the rule; unreached: none\n")
    BASE10 = (seeds_line("CODE_808000_M0X0", "808000", 10)
              + "[sweep] CODE_808000_M0X0: 3 of the 5 blocks reached, 1 more named by the rule; "
                "unreached: $80:8020\n"
                "[sweep] CODE_808000_M0X0: the rule names the blocks $80:8030 as unreached: no caller gives mode 3\n")

    def test_a_block_counts_as_reached_when_any_log_reached_it(self):
        code, out = run([self.BASE0, self.BASE10])
        self.assertEqual(code, 0, out)
        self.assertIn("[sweep] reach bank $80: 5 blocks tracked in 1 tests, 3 reached, 1 named by the rules, "
                      "1 unreached (60.0 % reached)", out)
        self.assertIn("[sweep] reach bank $81: 0 blocks tracked in 1 tests, 0 reached, 0 named by the rules, "
                      "0 unreached (100.0 % reached)", out)
        self.assertIn("[sweep] reach all banks: 5 blocks tracked in 2 tests, 3 reached, 1 named by the rules, "
                      "1 unreached (60.0 % reached)", out)
        # The seed counts add up as before.
        self.assertIn("[sweep] bank $80: 20 seed runs compared", out)

    def test_unreached_lists_per_label_and_fails(self):
        code, out = run([self.BASE0, self.BASE10], "--unreached")
        self.assertEqual(code, 1, out)
        self.assertIn("[sweep] unreached CODE_808000: $80:8020 (M0X0)", out)
        self.assertNotIn("$80:8010 (", out)
        self.assertNotIn("$80:8030 (", out)

    def test_a_named_block_a_log_reached_counts_as_reached(self):
        base20 = (seeds_line("CODE_808000_M0X0", "808000", 20)
                  + "[sweep] CODE_808000_M0X0: 5 of the 5 blocks reached, 0 more named by the rule; unreached: none\n"
                    "[sweep] CODE_808000_M0X0: the rule names the blocks $80:8030 as unreached, but a seed reached "
                    "them\n")
        code, out = run([self.BASE0, base20], "--unreached")
        self.assertEqual(code, 0, out)
        self.assertIn("5 blocks tracked in 1 tests, 5 reached, 0 named by the rules, 0 unreached (100.0 % reached)",
                      out)
        self.assertNotIn("[sweep] unreached ", out)

    def test_a_block_behind_the_named_edges_counts_as_named(self):
        # $80:8020 lies behind a named edge in this log; $80:8010 is still
        # unreached in both.
        behind = (seeds_line("CODE_808000_M0X0", "808000", 20)
                  + "[sweep] CODE_808000_M0X0: 2 of the 5 blocks reached, 2 more named by the rule; "
                    "unreached: $80:8010\n"
                    "[sweep] CODE_808000_M0X0: the rule names the blocks $80:8030 as unreached: no caller gives mode 3\n"
                    "[sweep] CODE_808000_M0X0: the blocks $80:8020 lie behind the edges the rule names "
                    "($80:801E fall-through): no other path of the listing leads to them\n")
        code, out = run([self.BASE0, behind], "--unreached")
        self.assertEqual(code, 1, out)
        self.assertIn("5 blocks tracked in 1 tests, 2 reached, 2 named by the rules, 1 unreached (40.0 % reached)",
                      out)
        self.assertIn("[sweep] unreached CODE_808000: $80:8010 (M0X0)\n", out)


if __name__ == "__main__":
    unittest.main()
