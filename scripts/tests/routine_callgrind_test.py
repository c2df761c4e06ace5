#!/usr/bin/env python3
"""Checks of scripts/routine_callgrind.py without valgrind: the instructions
per call it reads from a callgrind output file written here (only the
benchmark's own calls into routine variants count, not a variant's calls to
another or the runtime's), and the comparison's summary of two builds.

  scripts/tests/routine_callgrind_test.py
"""
import importlib.util
import os
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "routine_callgrind.py")
spec = importlib.util.spec_from_file_location("routine_callgrind", SCRIPT)
rc = importlib.util.module_from_spec(spec)
spec.loader.exec_module(rc)

# A callgrind file as --compress-strings=no writes it: three arcs from the
# benchmark's functions into variants (two callers), a variant's call to
# another variant (inside the first's cost), a runtime function's call into a
# variant and a benchmark's call into the runtime.
CALLGRIND = """version: 1
events: Ir
fn=(anonymous namespace)::BM_Routine_CODE_BCB895(benchmark::State&)
0 50
cfn=CODE_BCB895_M0X0(RecompCpu*)
calls=10 0
0 80000
cfn=(anonymous namespace)::bench_cpu()
calls=1 0
0 4000
fn=BM_Routine_CODE_80F894(benchmark::State&)
cfn=CODE_80F894_M1X1(RecompCpu*)
calls=2 0
0 2000
fn=CODE_BCB895_M0X0(RecompCpu*)
0 70000
cfn=CODE_BCB8C2_M0X0(RecompCpu*)
calls=10 0
0 10000
fn=interp_call(RecompCpu*, unsigned int)
cfn=CODE_BCB895_M0X0(RecompCpu*)
calls=5 0
0 99999
"""


class RoutineCallgrindTest(unittest.TestCase):
    def test_counts_only_the_benchmarks_calls_into_variants(self):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "cg.out")
            with open(path, "w") as f:
                f.write(CALLGRIND)
            self.assertEqual(rc.arc_cost(path), (82000, 12))

    def test_compare_gives_each_change_the_median_and_nine_in_ten(self):
        base = {f"BM_{i}": 100.0 for i in range(10)}
        base["BM_base_only"] = 5.0
        this = {f"BM_{i}": 100.0 + i for i in range(10)}
        this["BM_no_call"] = None
        lines = rc.compare(this, base)
        self.assertIn("BM_9", lines[10])
        self.assertIn("+9.00%", lines[10])
        self.assertIn("in one binary only: BM_base_only BM_no_call", lines)
        self.assertEqual(lines[-1], "10 benchmarks: median +4.50%, nine in ten within +8.00%, 9 do more work")


if __name__ == "__main__":
    unittest.main()
