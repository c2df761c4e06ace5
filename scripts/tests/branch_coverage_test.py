#!/usr/bin/env python3
"""Checks of scripts/branch_coverage.py on small files written here: the
sites of a routine file (below the generated marker only, by file and line,
with the branch's own address), the records of several processes merged by
OR whatever the path they were compiled from, the named edges as the rules'
check and the sweep tests print them, the sites a rule names apart from
those left missing, the run's verdict (a named edge that a test takes fails
it; the tests that failed named by the names ctest gives them), the
window cases told apart by their lock, and the
arguments checked before anything is built, run or removed (a
records folder it did not fill is left as it is).

  scripts/tests/branch_coverage_test.py
"""
import contextlib
import io
import os
import stat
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


def run_main(argv, root=None):
    """bc.main() on the arguments, with the sources at `root`: its exit
    code and what it printed (stdout, stderr). Building and running tests
    fail the check: no case here may reach them."""
    out, err = io.StringIO(), io.StringIO()
    saved = (sys.argv, bc.ROOT, bc.build, bc.run_tests, bc.routine_tests)

    def refused(*_):
        raise AssertionError("the script built or ran tests before its arguments were checked")

    sys.argv = ["branch_coverage.py"] + argv
    bc.ROOT = root or bc.ROOT
    bc.build = bc.run_tests = bc.routine_tests = refused
    try:
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
            code = bc.main()
    finally:
        sys.argv, bc.ROOT, bc.build, bc.run_tests, bc.routine_tests = saved
    return code, out.getvalue(), err.getvalue()


def listing(d):
    return sorted(os.listdir(d))


# A build folder as --no-build and --reuse-records use it: configured with
# the option, with a stand-in for the rules' check that prints `named`.
def fake_build(root, named=()):
    build = os.path.join(root, "build-cov")
    os.makedirs(os.path.join(build, "game"))
    with open(os.path.join(build, "CMakeCache.txt"), "w", encoding="utf-8") as f:
        f.write("CMAKE_BUILD_TYPE:STRING=RelWithDebInfo\nQVR1_BRANCH_COVERAGE:BOOL=ON\n")
    check = os.path.join(build, "game", "game_tests_common")
    with open(check, "w", encoding="utf-8") as f:
        f.write("#!/bin/sh\n" + "".join("echo '%s'\n" % line for line in named))
    os.chmod(check, os.stat(check).st_mode | stat.S_IXUSR)
    return build


def own_records(d, text):
    os.makedirs(d, exist_ok=True)
    bc.write_marker(d, bc.OWN_FILES)
    for name, body in (("branches-41.tsv", text), ("ctest.log", "log\n"), ("tests.txt", "0,0,0,1\n")):
        with open(os.path.join(d, name), "w", encoding="utf-8") as f:
            f.write(body)


class Verdict(unittest.TestCase):
    NAMED = "[sweep] CODE_B8B918_M0X0: the rule names the edge $B8:B97F fall-through as untaken: callers keep B high"
    ALL = "".join(f"/src/game/b8/CODE_B8B918.cpp\t{n}\t1\t1\n" for n in (9, 10, 11))

    def test_a_named_edge_that_a_test_takes_fails_the_run(self):
        # (records, exit code, a line the run prints): every edge taken,
        # the named one included; the named edge alone untaken.
        cases = [
            (self.ALL, 1, "$B8:B97F  BCS $B989  fall-through"),
            (self.ALL.replace("\t10\t1\t1", "\t10\t1\t0"), 0, "1 named by their rule, 0 missing"),
        ]
        for records, code, line in cases:
            with self.subTest(code=code), tree({"game/b8/CODE_B8B918.cpp": ROUTINE}) as root:
                build = fake_build(root, [self.NAMED])
                own_records(os.path.join(build, "branch-coverage"), records)
                got, out, err = run_main(["--reuse-records", "--build", build], root)
                self.assertEqual(got, code, out + err)
                self.assertIn(line, out)
                if code:
                    self.assertIn("edges a rule names that a test takes (the reason no longer holds)", out)


class FailedTests(unittest.TestCase):
    LOG = """Start testing: Jan 02 16:00 UTC
  1/3 Test #12: b6/LightSwitchTest.SwitchedModeParameters ...***Failed    0.02 sec
the routine made no call
  3/3 Test #14: app_key_focus_name_field_xvfb ...***Timeout 240.01 sec

67% tests passed, 2 tests failed out of 3

The following tests FAILED:
	 12 - b6/LightSwitchTest.SwitchedModeParameters (Failed)
	 14 - app_key_focus_name_field_xvfb (Timeout)
Errors while running CTest
"""

    def test_a_run_whose_tests_fail_names_them(self):
        # The tests run by a stand-in of ctest that writes its log and the
        # records, and ends with ctest's status for failed tests.
        def tests_that_fail(build_dir, records_dir, numbers, jobs, seeds):
            with open(os.path.join(records_dir, "ctest.log"), "w", encoding="utf-8") as f:
                f.write(self.LOG)
            with open(os.path.join(records_dir, "branches-41.tsv"), "w", encoding="utf-8") as f:
                f.write(Verdict.ALL.replace("\t10\t1\t1", "\t10\t1\t0"))
            return 8

        with tree({"game/b8/CODE_B8B918.cpp": ROUTINE}) as root:
            build = fake_build(root, [Verdict.NAMED])
            saved = (bc.run_tests, bc.routine_tests, bc.ROOT, sys.argv)
            bc.run_tests, bc.routine_tests, bc.ROOT = tests_that_fail, lambda _: ([(12, "a"), (14, "b")], 3), root
            out, err = io.StringIO(), io.StringIO()
            try:
                sys.argv = ["branch_coverage.py", "--no-build", "--build", build]
                with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
                    code = bc.main()
            finally:
                bc.run_tests, bc.routine_tests, bc.ROOT, sys.argv = saved
        self.assertEqual(code, 1, out.getvalue() + err.getvalue())
        self.assertIn("2 of the tests failed", err.getvalue())
        self.assertIn("[branch coverage]   b6/LightSwitchTest.SwitchedModeParameters (Failed)\n", err.getvalue())
        self.assertIn("[branch coverage]   app_key_focus_name_field_xvfb (Timeout)\n", err.getvalue())

    def test_a_log_without_the_list_names_none(self):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "ctest.log")
            self.assertEqual(bc.failed_tests(path), [])
            with open(path, "w", encoding="utf-8") as f:
                f.write("100% tests passed, 0 tests failed out of 3\n")
            self.assertEqual(bc.failed_tests(path), [])


class WindowCases(unittest.TestCase):
    # Tests as ctest's json-v1 listing gives them.
    def test_only_a_test_holding_the_x_servers_lock_is_a_window_case(self):
        def test(*properties):
            return {"name": "t", "command": ["/bin/true"], "properties": list(properties)}
        lock = {"name": "RESOURCE_LOCK", "value": ["other", bc.WINDOW_CASE_LOCK]}
        cases = [
            (test(lock, {"name": "TIMEOUT", "value": 120.0}), True),
            (test({"name": "RESOURCE_LOCK", "value": [bc.WINDOW_CASE_LOCK]}), True),
            (test({"name": "RESOURCE_LOCK", "value": ["other"]}), False),
            (test({"name": "LABELS", "value": [bc.WINDOW_CASE_LOCK]}), False),
            ({"name": "t", "command": ["/bin/true"]}, False),
        ]
        for entry, expected in cases:
            with self.subTest(entry=entry):
                self.assertEqual(bc.window_case(entry), expected)


class Arguments(unittest.TestCase):
    def expect_refused(self, argv, root, words):
        code, out, err = run_main(argv, root)
        self.assertEqual(code, 2, out + err)
        self.assertEqual(out, "")
        self.assertEqual(len(err.splitlines()), 1, err)
        self.assertNotIn("Traceback", err)
        self.assertIn(words, err)

    def test_a_folder_it_did_not_fill_is_left_as_it_is(self):
        # A folder like the checkout's root, one with a file beside the
        # script's own, one whose marker is not the script's: refused before
        # any build, every file kept.
        for marker in (None, "own", "forged"):
            with self.subTest(marker=marker), tree({"CMakeLists.txt": "x", "src/a.cpp": "y"}) as d:
                if marker == "own":
                    own_records(d, "")
                elif marker == "forged":
                    with open(os.path.join(d, bc.RECORDS_MARKER), "w", encoding="utf-8") as f:
                        f.write("CMakeLists.txt\nsrc\n")
                before = listing(d)
                self.expect_refused(["--records", d, "--build", os.path.join(d, "build-cov")], None,
                                    "the records folder " + os.path.realpath(d))
                self.assertEqual(listing(d), before)
                self.assertTrue(os.path.exists(os.path.join(d, "src", "a.cpp")))

    def test_the_build_folder_is_checked_before_the_records_are_touched(self):
        with tree({}) as root:
            records = os.path.join(root, "records")
            own_records(records, "/src/game/b8/CODE_B8B918.cpp\t9\t1\t1\n")
            before = listing(records)
            configured_without = os.path.join(root, "plain")
            os.makedirs(configured_without)
            with open(os.path.join(configured_without, "CMakeCache.txt"), "w", encoding="utf-8") as f:
                f.write("QVR1_BRANCH_COVERAGE:BOOL=OFF\n")
            for argv, words in [
                (["--no-build", "--build", os.path.join(root, "none")], "does not exist (--no-build"),
                (["--reuse-records", "--build", os.path.join(root, "none")], "does not exist (--reuse-records"),
                (["--build", configured_without], "is not configured with QVR1_BRANCH_COVERAGE=ON"),
                (["--no-build", "--build", records], "holds no configured build"),
                (["--jobs", "0", "--no-build", "--build", os.path.join(root, "none")], "--jobs takes a count"),
            ]:
                with self.subTest(argv=argv):
                    self.expect_refused(argv + ["--records", records], root, words)
                    self.assertEqual(listing(records), before)
            with open(os.path.join(root, "a-file"), "w", encoding="utf-8") as f:
                f.write("kept\n")
            self.expect_refused(["--records", os.path.join(root, "a-file")], root, "is not a folder")
            build = fake_build(root)
            self.expect_refused(["--reuse-records", "--build", build, "--records", os.path.join(root, "empty")],
                                root, "holds no records")

    def test_a_run_empties_only_what_it_wrote_and_marks_the_folder(self):
        with tree({}) as root:
            records = os.path.join(root, "records")
            own_records(records, "old\n")
            bc.prepare_records(records)
            self.assertEqual(listing(records), [bc.RECORDS_MARKER])
            self.assertEqual(bc.records_owned(records), [bc.RECORDS_MARKER])
            fresh = os.path.join(root, "new", "records")
            bc.prepare_records(fresh)
            self.assertEqual(listing(fresh), [bc.RECORDS_MARKER])
            # An earlier version's folder: its own files alone, no marker.
            earlier = os.path.join(root, "earlier")
            own_records(earlier, "old\n")
            os.remove(os.path.join(earlier, bc.RECORDS_MARKER))
            bc.prepare_records(earlier)
            self.assertEqual(listing(earlier), [bc.RECORDS_MARKER])


if __name__ == "__main__":
    unittest.main()
