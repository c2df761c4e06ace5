#!/usr/bin/env python3
"""Branch-edge coverage of the generated routine bodies over the tests CI runs.

Every conditional branch of a generated body is a kit_branch call on a line
of its own, whose comment is the branch's listing line:

  if (kit_branch(cpu, 0xB8B97D, cpu->flag_c)) goto block_B989;   // $B8:B97F  BCS $B989

(kit_branch's address names the block; the site is the call's own place,
the file and line, with the branch's own address from the comment). This
script

1. configures and builds a build folder of its own (build-cov/) with the
   option QVR1_BRANCH_COVERAGE, under which every kit_branch call records
   whether it was taken and whether it fell through (translated code only:
   the interpreter has no kit_branch) and writes its records at exit to the
   folder QVR1_BRANCH_COVERAGE_DIR names;
2. runs, through ctest on that folder, every test that scripts/test.sh's
   ctest on build/ runs whose program loads the routines' library
   (libgame_routines.so: every game test binary, the sweep at its seed
   count, the program's and tools' tests that run the game), with the
   environment scripts/test.sh gives them, but the window cases (the tests
   that take turns at an X server of their own: WINDOW_CASE_LOCK);
3. enumerates every kit_branch call site of the generated bodies (below the
   marker of each game/<bank>/*.cpp), merges the records, reads the edges
   the sweep rules name (Rule::edges, from the listing the rules' check in
   game_tests_common prints) and prints

  [branch coverage] S kit_branch sites in F files: B both edges, O one edge (N never fall through, M never branch), Z none (never run translated)
  [branch coverage] of the K sites with an edge no test takes: R named by their rule, U missing

   then every site with an edge no test takes (file:line, the branch's
   address and instruction, the edge no test takes, and the rule's reason
   where it names the edge), and the edges a rule names that a test takes
   (their reason no longer holds).

  scripts/branch_coverage.py [--build DIR] [--records DIR] [--no-build]
                             [--reuse-records] [--seeds N] [--jobs N]

--build DIR      the instrumented build folder (default: build-cov)
--records DIR    where the tests' records and ctest's log go (default:
                 branch-coverage/ in the build folder): a new folder, an
                 empty one, or one this script filled before, whose file
                 .branch-coverage-records names what it wrote there (before
                 a run it removes only those files and the tests' records;
                 a folder without it that holds only the records, tests.txt
                 and ctest.log, as earlier versions left it, counts as its
                 own); a folder that holds other files is refused
--no-build       use the build folder as it is (no configure, no build)
--reuse-records  run no test: merge the records an earlier run left in the
                 records folder
--seeds N        QVR1_SWEEP_SEEDS for the sweep (default: the sweep's own, 3)
--jobs N         parallel build and test jobs (default: one per processor)

The arguments are checked before anything is built, run or removed: a
build folder that does not exist with --no-build or --reuse-records, or one
configured without the option, a records folder it may not use (or, with
--reuse-records, one without records) end the run with one line and exit 2.

Exits 0 when every site has both edges taken or named by its rule and no
rule names an edge that a test takes; 1 when a site has an edge that is
neither, a rule names an edge a test takes (its reason no longer holds), or
a test failed (each failed test is named, as ctest names it, with why); 2 on
a usage or build error.
"""
import argparse
import collections
import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
MARKER = "// ==== Generated from the listing above by qvr1_gen_listing"
# The branch's own listing line in the call's comment.
COMMENT = re.compile(r"//\s*\$(?P<bank>[0-9A-F]{2}):(?P<addr>[0-9A-F]{4})\s+(?P<ins>B[A-Z]{2}\b[^/]*?)\s*(?://|$)")
ROUTINE_FILE = re.compile(r"(game/[0-9a-f]{2}/[^/]+\.cpp)$")
# The rules' named edges, as the rules' check (and every sweep test) prints them.
NAMED = re.compile(
    r"\[sweep\] (?P<label>\S+?)(?:_M[01]X[01])?: the rule names the edge \$(?P<bank>[0-9A-F]{2}):(?P<addr>[0-9A-F]{4}) "
    r"(?P<edge>branch|fall-through|both) as untaken: (?P<why>.*)$"
)
LISTING_TEST = "RoutineSweepRules.EachNamedEdgeIsAConditionalBranchOfTheRoutine"
# The records folder's own file: the names of the files this script wrote
# there (its test selection, ctest's log), one a line after the first.
RECORDS_MARKER = ".branch-coverage-records"
MARKER_HEAD = "# files scripts/branch_coverage.py wrote in this folder; it removes only these and the tests' records"
# What the tests write there: one file of records per process.
RECORD_FILE = re.compile(r"^branches-[0-9]+\.tsv$")
OWN_FILES = ("tests.txt", "ctest.log")

TAKEN, FELL = 1, 2
EDGE_BITS = {"branch": TAKEN, "fall-through": FELL, "both": TAKEN | FELL}
MISSING_WORDS = {TAKEN: "never branches", FELL: "never falls through", TAKEN | FELL: "never run translated"}


class Site:
    __slots__ = ("file", "line", "label", "addr", "ins", "jump", "seen")

    def __init__(self, file, line, label, addr, ins, jump):
        self.file, self.line, self.label, self.addr, self.ins, self.jump = file, line, label, addr, ins, jump
        self.seen = 0

    def where(self):
        return f"{self.file}:{self.line}"

    def address(self):
        return f"${self.addr >> 16:02X}:{self.addr & 0xFFFF:04X}"


def enumerate_sites(root):
    """Every kit_branch call below the generated marker of the routine files."""
    sites = []
    for path in sorted(glob.glob(os.path.join(root, "game", "[0-9a-f][0-9a-f]", "*.cpp"))):
        rel = os.path.relpath(path, root).replace(os.sep, "/")
        label = os.path.splitext(os.path.basename(path))[0]
        with open(path, encoding="utf-8", errors="replace") as f:
            below = False
            for n, text in enumerate(f, 1):
                if not below:
                    below = text.startswith(MARKER)
                    continue
                if "kit_branch(" not in text:
                    continue
                m = COMMENT.search(text)
                if not m:
                    raise SystemExit(f"{rel}:{n}: a kit_branch call without its listing line in the comment")
                addr = int(m["bank"], 16) << 16 | int(m["addr"], 16)
                code = text.split("//", 1)[0]
                sites.append(Site(rel, n, label, addr, " ".join(m["ins"].split()), "goto block_" not in code))
    return sites


def read_records(records_dir):
    """(routine file, line) -> the edges seen, OR-ed over every record file."""
    seen = collections.defaultdict(int)
    count = 0
    for path in glob.glob(os.path.join(records_dir, "branches-*.tsv")):
        count += 1
        with open(path, encoding="utf-8", errors="replace") as f:
            for text in f:
                parts = text.rstrip("\n").split("\t")
                if len(parts) != 4:
                    continue
                m = ROUTINE_FILE.search(parts[0].replace(os.sep, "/"))
                if not m:
                    continue
                seen[(m[1], int(parts[1]))] |= (TAKEN if parts[2] == "1" else 0) | (FELL if parts[3] == "1" else 0)
    return seen, count


def read_named(lines):
    """(label, address) -> [(edge bits, reason)] from the printed rule lines."""
    named = collections.defaultdict(list)
    for text in lines:
        m = NAMED.search(text.rstrip("\n"))
        if m:
            key = (m["label"], int(m["bank"], 16) << 16 | int(m["addr"], 16))
            entry = (EDGE_BITS[m["edge"]], m["why"])
            if entry not in named[key]:
                named[key].append(entry)
    return named


def classify(sites, named):
    """Per site: the edges no test takes, those of them the rule names (with
    the reasons), the rest; and the named edges a test takes."""
    rows = []
    taken_named = []
    for s in sites:
        missing = (TAKEN | FELL) & ~s.seen
        names = named.get((s.label, s.addr), [])
        covered = 0
        for bits, _ in names:
            covered |= bits
        if covered & s.seen:
            taken_named.append((s, covered & s.seen))
        if missing:
            reasons = [why for bits, why in names if bits & missing]
            rows.append((s, missing, missing & ~covered, reasons))
    return rows, taken_named


def figures(sites, rows, taken_named, named, out):
    files = len({s.file for s in sites})
    both = sum(1 for s in sites if s.seen == TAKEN | FELL)
    no_fall = sum(1 for s in sites if s.seen == TAKEN)
    no_branch = sum(1 for s in sites if s.seen == FELL)
    none = sum(1 for s in sites if s.seen == 0)
    jumps = [s for s in sites if s.jump]
    jumps_short = sum(1 for s in jumps if s.seen != TAKEN | FELL)
    unnamed = [r for r in rows if r[2]]
    out(f"[branch coverage] {len(sites)} kit_branch sites in {files} files: {both} both edges, "
        f"{no_fall + no_branch} one edge ({no_fall} never fall through, {no_branch} never branch), "
        f"{none} none (never run translated)")
    out(f"[branch coverage] {len(jumps)} of the sites leave by a jump (a conditional tail jump), "
        f"{len(jumps) - jumps_short} with both edges")
    out(f"[branch coverage] of the {len(rows)} sites with an edge no test takes: "
        f"{len(rows) - len(unnamed)} named by their rule, {len(unnamed)} missing")
    if rows:
        out("[branch coverage] sites with an edge no test takes (file:line, branch, instruction, edge, state):")
        for s, missing, left, reasons in rows:
            state = "missing" if left else "named: " + " / ".join(reasons)
            if left and reasons:
                state = f"missing ({MISSING_WORDS[left]}); named: " + " / ".join(reasons)
            out(f"  {s.where()}  {s.address()}  {s.ins}  {MISSING_WORDS[missing]}  [{state}]")
    if taken_named:
        out("[branch coverage] edges a rule names that a test takes (the reason no longer holds):")
        for s, bits in taken_named:
            edge = {TAKEN: "branch", FELL: "fall-through", TAKEN | FELL: "both edges"}[bits]
            out(f"  {s.where()}  {s.address()}  {s.ins}  {edge}")
    known = {(s.label, s.addr) for s in sites}
    stray = sorted(k for k in named if k not in known)
    for label, addr in stray:
        out(f"[branch coverage] {label}: the rule names the edge ${addr >> 16:02X}:{addr & 0xFFFF:04X}, "
            "which is no kit_branch site of its file")
    return len(unnamed)


# ---- The arguments and the records folder ---------------------------------------


class UsageError(Exception):
    """A usage or build error: one line, exit 2."""


def records_owned(records_dir):
    """The files of the records folder that this script may remove: none
    where the folder does not exist or is empty; where it holds the marker,
    the files the marker names and the tests' records; where it holds only
    the files an earlier version wrote (the tests' records, the test
    selection, ctest's log), those. A folder that holds anything else is
    refused (UsageError), whatever it holds besides."""
    if not os.path.lexists(records_dir):
        return []
    if not os.path.isdir(records_dir) or os.path.islink(records_dir):
        raise UsageError(f"the records folder {records_dir} is not a folder")
    try:
        entries = sorted(os.listdir(records_dir))
    except OSError as e:
        raise UsageError(f"the records folder {records_dir} cannot be read: {e.strerror}")
    if not entries:
        return []
    # A folder an earlier version of the script filled holds its files alone,
    # without the marker.
    if RECORDS_MARKER not in entries and all(own_file(records_dir, n, ()) for n in entries):
        return entries
    if RECORDS_MARKER not in entries:
        other = [n for n in entries if not own_file(records_dir, n, ())]
        raise UsageError(f"the records folder {records_dir} holds files this script did not write "
                         f"({some_names(other)}) and no "
                         f"{RECORDS_MARKER}: name an empty folder, a new one, or one this script filled")
    marker = os.path.join(records_dir, RECORDS_MARKER)
    try:
        with open(marker, encoding="utf-8") as f:
            lines = f.read().splitlines()
    except (OSError, UnicodeDecodeError) as e:
        raise UsageError(f"the records folder's {marker} cannot be read: {e}")
    written = {ln for ln in lines[1:] if ln and "/" not in ln and ln not in (".", "..")}
    if not lines or lines[0] != MARKER_HEAD:
        raise UsageError(f"the records folder {records_dir} holds a {RECORDS_MARKER} that is not this script's "
                         "list of the files it wrote: it is left as it is")
    owned, other = [], []
    for name in entries:
        (owned if own_file(records_dir, name, written) else other).append(name)
    if other:
        raise UsageError(f"the records folder {records_dir} holds files this script did not write "
                         f"({some_names(other)}): it is left as it is")
    return owned


def some_names(names):
    """The first three names, and "..." when there are more."""
    return ", ".join(names[:3]) + (", ..." if len(names) > 3 else "")


def own_file(records_dir, name, written):
    """Whether the entry is a file of the script's own: the marker, one it
    names (`written`), a test's records, the test selection or ctest's log."""
    path = os.path.join(records_dir, name)
    ours = name == RECORDS_MARKER or name in written or name in OWN_FILES or RECORD_FILE.match(name)
    return bool(ours) and os.path.isfile(path) and not os.path.islink(path)


def write_marker(records_dir, names):
    with open(os.path.join(records_dir, RECORDS_MARKER), "w", encoding="utf-8") as f:
        f.write(MARKER_HEAD + "\n" + "".join(n + "\n" for n in sorted(names)))


def prepare_records(records_dir):
    """Empties the records folder of what the script wrote there before (or
    makes it) and marks it as the script's."""
    owned = records_owned(records_dir)
    for name in owned:
        if name != RECORDS_MARKER:
            os.remove(os.path.join(records_dir, name))
    os.makedirs(records_dir, exist_ok=True)
    write_marker(records_dir, OWN_FILES)


def check_arguments(args, build_dir, records_dir):
    """Every check that needs no build, before anything is built, run or removed."""
    if args.seeds is not None and args.seeds < 1:
        raise UsageError(f"--seeds takes a count of 1 or more, not {args.seeds}")
    if args.jobs < 1:
        raise UsageError(f"--jobs takes a count of 1 or more, not {args.jobs}")
    uses_build = args.no_build or args.reuse_records
    if os.path.lexists(build_dir) and not os.path.isdir(build_dir):
        raise UsageError(f"the build folder {build_dir} is not a folder")
    if uses_build and not os.path.isdir(build_dir):
        raise UsageError(f"the build folder {build_dir} does not exist "
                         f"({'--no-build' if args.no_build else '--reuse-records'} uses it as it is)")
    if os.path.isfile(os.path.join(build_dir, "CMakeCache.txt")):
        require_coverage_option(build_dir)
    elif uses_build:
        raise UsageError(f"the build folder {build_dir} holds no configured build (no CMakeCache.txt)")
    if uses_build and not os.access(rules_check(build_dir), os.X_OK):
        raise UsageError(f"the build folder {build_dir} holds no rules' check ({rules_check(build_dir)}): build it")
    if args.reuse_records:
        if not os.path.isdir(records_dir) or not glob.glob(os.path.join(records_dir, "branches-*.tsv")):
            raise UsageError(f"the records folder {records_dir} holds no records (branches-*.tsv) to reuse")
    else:
        records_owned(records_dir)
        if real_inside(ROOT, records_dir) or real_inside(build_dir, records_dir):
            raise UsageError(f"the records folder {records_dir} holds the sources or the build folder")
        parent = os.path.dirname(records_dir)
        probe = records_dir if os.path.isdir(records_dir) else nearest_existing(parent)
        if not os.access(probe, os.W_OK | os.X_OK):
            raise UsageError(f"the records folder {records_dir} cannot be written ({probe} is not writable)")


def real_inside(inner, outer):
    """Whether the folder `outer` is `inner` or holds it."""
    inner, outer = os.path.realpath(inner), os.path.realpath(outer)
    return inner == outer or inner.startswith(outer.rstrip(os.sep) + os.sep)


def nearest_existing(path):
    while path and not os.path.exists(path):
        up = os.path.dirname(path)
        if up == path:
            break
        path = up
    return path


# ---- Building and running --------------------------------------------------------


def configure(build_dir):
    if not os.path.exists(os.path.join(build_dir, "build.ninja")):
        subprocess.run(["cmake", "-S", ROOT, "-B", build_dir, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                        "-DQVR1_BRANCH_COVERAGE=ON", "-DQVR1_BUILD_BENCH=OFF"], check=True, stdout=subprocess.DEVNULL)
    # An existing folder keeps its cache; the option must be on in it.
    require_coverage_option(build_dir)


def require_coverage_option(build_dir):
    """The build folder's cache has the option on (UsageError otherwise)."""
    with open(os.path.join(build_dir, "CMakeCache.txt"), encoding="utf-8", errors="replace") as f:
        if not re.search(r"^QVR1_BRANCH_COVERAGE:BOOL=ON$", f.read(), re.M):
            raise UsageError(f"the build folder {build_dir} is not configured with QVR1_BRANCH_COVERAGE=ON")


def ninja_knows(build_dir, path):
    p = subprocess.run(["ninja", "-C", build_dir, "-t", "query", path], capture_output=True, text=True)
    return p.returncode == 0, p.stdout


def build(build_dir, jobs):
    """Builds what the tests that load the routines need: the programs that
    link the routines' library (every game test binary, the program, the
    listing check) and every file of the build that those tests' commands
    name (a tool, a test cartridge), not the rest of the build."""
    configure(build_dir)
    # The build's own files first, so that the queries below read a current
    # build.ninja (a source list that changed reconfigures it).
    subprocess.run(["cmake", "--build", build_dir, "--target", "build.ninja"], check=True, stdout=subprocess.DEVNULL)
    _, out = ninja_knows(build_dir, "game/libgame_routines.so")
    targets = {"game/libgame_routines.so"}
    below = False
    for text in out.splitlines():
        if text.strip().endswith(":"):
            below = text.strip() == "outputs:"
            continue
        word = text.strip()
        # The linked programs; not the phony folder targets or test lists.
        if below and word and "[" not in word and not word.endswith("/all") and "/" in word:
            targets.add(word)
    subprocess.run(["cmake", "--build", build_dir, "--parallel", str(jobs), "--target", *sorted(targets)], check=True)
    extra = set()
    for _, _, words in routine_tests(build_dir, with_words=True):
        for w in words:
            if w.startswith(build_dir + os.sep):
                rel = os.path.relpath(w, build_dir)
                if rel not in targets and ninja_knows(build_dir, rel)[0]:
                    extra.add(rel)
    if extra:
        subprocess.run(["cmake", "--build", build_dir, "--parallel", str(jobs), "--target", *sorted(extra)],
                       check=True)


def loads_routines(path, cache):
    """Whether the file is a program of the build that loads libgame_routines.so."""
    if path in cache:
        return cache[path]
    result = False
    if os.path.isfile(path):
        with open(path, "rb") as f:
            elf = f.read(4) == b"\x7fELF"
        if elf:
            p = subprocess.run(["readelf", "-d", path], capture_output=True, text=True)
            result = "[libgame_routines.so]" in p.stdout
    cache[path] = result
    return result


# The resource lock of the window cases: they drive the program's window by
# real input under an X server of their own, one at a time, on the front
# end's tone cartridge, not the game; in turn they take about seven minutes.
# They are left out here: leaving a test out can only report more edges
# that no test takes, never hide one.
WINDOW_CASE_LOCK = "xvfb_run"


def window_case(test):
    """Whether a test of ctest's json-v1 listing is a window case (it holds
    WINDOW_CASE_LOCK)."""
    for prop in test.get("properties", []):
        if prop.get("name") == "RESOURCE_LOCK":
            value = prop.get("value")
            locks = value if isinstance(value, list) else [value]
            if WINDOW_CASE_LOCK in locks:
                return True
    return False


def routine_tests(build_dir, with_words=False):
    """The ctest numbers and names of the tests whose command runs a program
    that loads the routines (its own executable, or one it names among its
    arguments, -DNAME=PATH included), the window cases left out; with_words,
    each test's words too."""
    p = subprocess.run(["ctest", "--test-dir", build_dir, "--show-only=json-v1"], capture_output=True, text=True,
                       check=True)
    tests = json.loads(p.stdout)["tests"]
    cache = {}
    chosen = []
    for number, t in enumerate(tests, 1):
        words = []
        for w in t.get("command", []):
            words.append(w)
            if "=" in w:
                words.append(w.split("=", 1)[1])
        if window_case(t):
            continue
        if any(loads_routines(w, cache) for w in words):
            chosen.append((number, t["name"], words) if with_words else (number, t["name"]))
    if with_words:
        return chosen
    return chosen, len(tests)


def run_tests(build_dir, records_dir, numbers, jobs, seeds):
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    env.update(SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", QVR1_BRANCH_COVERAGE_DIR=records_dir)
    if seeds:
        env["QVR1_SWEEP_SEEDS"] = str(seeds)
    else:
        env.pop("QVR1_SWEEP_SEEDS", None)
    env.pop("QVR1_SWEEP_SEED_BASE", None)
    tmp = tempfile.mkdtemp(prefix="branch-coverage-")
    env.update(TMPDIR=tmp, TEST_TMPDIR=tmp)
    selection = os.path.join(records_dir, "tests.txt")
    with open(selection, "w", encoding="utf-8") as f:
        f.write("0,0,0," + ",".join(str(n) for n in numbers) + "\n")
    try:
        p = subprocess.run(["ctest", "--test-dir", build_dir, "--parallel", str(jobs), "-I", selection,
                            "--output-on-failure", "-Q", "--output-log", os.path.join(records_dir, "ctest.log")],
                           env=env)
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    return p.returncode


def failed_tests(log_path):
    """The tests ctest's log at log_path names as failed, each as "NAME
    (WHY)" (WHY: Failed, Timeout, ...), from its closing list; empty where
    the log names none or cannot be read."""
    try:
        with open(log_path, encoding="utf-8", errors="replace") as f:
            lines = f.read().splitlines()
    except OSError:
        return []
    names = []
    listing = False
    for line in lines:
        if line.startswith("The following tests FAILED:"):
            listing = True
        elif listing:
            m = re.match(r"\s+\d+ - (.+)$", line)
            if not m:
                break
            names.append(m.group(1))
    return names


def rules_check(build_dir):
    return os.path.join(build_dir, "game", "game_tests_common")


def named_edges(build_dir):
    """The edges the rules name, from the rules' check (which prints them)."""
    binary = rules_check(build_dir)
    p = subprocess.run([binary, f"--gtest_filter={LISTING_TEST}"], capture_output=True, text=True,
                       env=dict(os.environ, QVR1_TEST_MODE="1"))
    if p.returncode != 0:
        sys.stdout.write(p.stdout[-4000:])
        print(f"[branch coverage] the rules' check {LISTING_TEST} fails", file=sys.stderr)
    return read_named(p.stdout.splitlines()), p.returncode


def main():
    ap = argparse.ArgumentParser(usage="scripts/branch_coverage.py [--build DIR] [--records DIR] [--no-build] "
                                       "[--reuse-records] [--seeds N] [--jobs N]",
                                 description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default=os.path.join(ROOT, "build-cov"), help="the instrumented build folder")
    ap.add_argument("--records", help="the records folder (default: branch-coverage/ in the build folder; "
                                      "new, empty or filled by this script)")
    ap.add_argument("--no-build", action="store_true", help="use the build folder as it is")
    ap.add_argument("--reuse-records", action="store_true", help="run no test: read the records of the last run")
    ap.add_argument("--seeds", type=int, help="QVR1_SWEEP_SEEDS for the sweep (default: its own)")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 4, help="parallel build and test jobs")
    args = ap.parse_args()
    build_dir = os.path.realpath(args.build)
    records_dir = os.path.realpath(args.records or os.path.join(build_dir, "branch-coverage"))
    try:
        check_arguments(args, build_dir, records_dir)
        return run(args, build_dir, records_dir)
    except UsageError as e:
        print(f"[branch coverage] {e}", file=sys.stderr)
        return 2


def run(args, build_dir, records_dir):
    start = time.monotonic()
    status = 0
    if not args.no_build and not args.reuse_records:
        try:
            build(build_dir, args.jobs)
        except subprocess.CalledProcessError as e:
            raise UsageError(f"the build failed: {e}")
    built = time.monotonic()
    if not args.reuse_records:
        prepare_records(records_dir)
        numbers, total = routine_tests(build_dir)
        print(f"[branch coverage] running {len(numbers)} of the {total} tests (those that load the routines, "
              f"the window cases left out), "
              f"QVR1_SWEEP_SEEDS={args.seeds or 'default'}", flush=True)
        code = run_tests(build_dir, records_dir, [n for n, _ in numbers], args.jobs, args.seeds)
        if code != 0:
            log = os.path.join(records_dir, "ctest.log")
            failed = failed_tests(log)
            if failed:
                print(f"[branch coverage] {len(failed)} of the tests failed (their records count all the same; "
                      f"their output is in {log}):", file=sys.stderr)
                for name in failed:
                    print(f"[branch coverage]   {name}", file=sys.stderr)
            else:
                print(f"[branch coverage] ctest ended with status {code} and named no failed test "
                      f"(its log: {log})", file=sys.stderr)
            status = 1
    ran = time.monotonic()
    sites = enumerate_sites(ROOT)
    seen, files = read_records(records_dir)
    if files == 0:
        print(f"[branch coverage] no records in {records_dir}", file=sys.stderr)
        return 2
    for s in sites:
        s.seen = seen.get((s.file, s.line), 0)
    known = {(s.file, s.line) for s in sites}
    stale = sum(1 for k in seen if k not in known)
    if stale:
        print(f"[branch coverage] {stale} recorded sites are no kit_branch line of the sources (the build is "
              "older than the sources: rebuild)", file=sys.stderr)
        status = 1
    named, check = named_edges(build_dir)
    if check != 0:
        status = 1
    rows, taken_named = classify(sites, named)
    missing = figures(sites, rows, taken_named, named, print)
    print(f"[branch coverage] {files} record files; build {built - start:.0f} s, tests {ran - built:.0f} s, "
          f"total {time.monotonic() - start:.0f} s")
    return 1 if missing or taken_named or status else 0


if __name__ == "__main__":
    sys.exit(main())
