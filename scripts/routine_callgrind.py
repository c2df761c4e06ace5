#!/usr/bin/env python3
"""Instructions per call of each routine benchmark, counted by callgrind.

Runs every benchmark of a routine benchmark binary (build/bench/
qvr1_routine_bench by default) on its own under callgrind and prints, per
benchmark, the inclusive instruction count of the calls the benchmark makes
into translated routines (the arcs from the benchmark's own functions to a
variant LABEL_MmXx) divided by the number of those calls. Each benchmark
runs --calls repetitions of one iteration (a routine's WRAM results carry
over from call to call, so the calls are the same in every run, whatever the
timing), with the dynamic linker's symbols bound at start. The counts do not
depend on the machine's load, so two builds can be compared on a busy
machine where their timings cannot.

  scripts/routine_callgrind.py [--jobs N] [--filter REGEX] BENCH [BASE_BENCH]

With a second binary (the same benchmarks built from another tree) each line
gives both counts and the change in percent, and the last lines the median
change and the change that nine in ten benchmarks stay within; benchmarks
that only one binary has are listed apart.

The binaries' debug information is dropped from copies in a temporary
folder before the runs (callgrind reads the function names from the symbol
tables; the build's split debug information is more than some valgrind
releases read). A shared library beside the binary's RUNPATH (the game's
routines) is copied the same way.
"""
import argparse
import concurrent.futures
import math
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

VARIANT_RE = re.compile(r"^\w+_M[01]X[01]\(RecompCpu\*\)$")
# The benchmark binary's own functions (its fixtures sit in an anonymous
# namespace or at file scope).
BENCH_CALLERS = ("(anonymous namespace)::", "BM_")


def stripped_copy(binary, folder):
    """The binary and the shared libraries of its RUNPATH, without debug
    information, in folder. Returns the copy's path."""
    os.makedirs(folder, exist_ok=True)
    out = os.path.join(folder, os.path.basename(binary))
    subprocess.run(["objcopy", "--strip-debug", binary, out], check=True)
    dyn = subprocess.run(["readelf", "-d", binary], check=True, capture_output=True, text=True).stdout
    for m in re.finditer(r"R(?:UN)?PATH\).*\[(.*)\]", dyn):
        for d in m.group(1).split(":"):
            if not os.path.isdir(d):
                continue
            for name in os.listdir(d):
                if name.endswith(".so"):
                    subprocess.run(["objcopy", "--strip-debug", os.path.join(d, name),
                                    os.path.join(folder, name)], check=True)
    return out


def bench_names(binary, folder, pattern):
    env = dict(os.environ, LD_LIBRARY_PATH=folder)
    out = subprocess.run([binary, "--benchmark_list_tests"], check=True, capture_output=True,
                         text=True, env=env).stdout
    return [n for n in out.split() if re.search(pattern, n)]


def arc_cost(path):
    """(instructions, calls) of the arcs in a callgrind output file (written
    with --compress-strings=no) from a benchmark's own function to a routine
    variant: the calls' inclusive cost, the cost line after calls=."""
    cost = calls = n = 0
    fn = callee = ""
    pending = False
    with open(path) as lines:
        for line in lines:
            if pending:
                pending = False
                if fn.startswith(BENCH_CALLERS) and not VARIANT_RE.match(fn) and VARIANT_RE.match(callee):
                    cost += int(line.split()[1])
                    calls += n
            elif line.startswith("fn="):
                fn = line[3:].strip()
            elif line.startswith("cfn="):
                callee = line[4:].strip()
            elif line.startswith("calls="):
                n = int(line[6:].split()[0])
                pending = True
    return cost, calls


def per_call(binary, folder, name, calls_wanted):
    """(instructions, calls) of the benchmark's calls into routine variants."""
    env = dict(os.environ, LD_LIBRARY_PATH=folder, LD_BIND_NOW="1")
    with tempfile.NamedTemporaryFile(dir=folder, suffix=".cg", delete=False) as f:
        out_file = f.name
    try:
        subprocess.run(["valgrind", "--tool=callgrind", "--compress-strings=no", "--compress-pos=no",
                        "--callgrind-out-file=" + out_file, binary,
                        "--benchmark_filter=^" + re.escape(name) + "$", "--benchmark_min_time=0",
                        "--benchmark_repetitions=%d" % calls_wanted],
                       check=True, capture_output=True, env=env, cwd=folder)
        return arc_cost(out_file)
    finally:
        os.unlink(out_file)


def measure(binary, folder, pattern, jobs, calls):
    copy = stripped_copy(binary, folder)
    names = bench_names(copy, folder, pattern)
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        results = pool.map(lambda n: per_call(copy, folder, n, calls), names)
        return {n: (c / k if k else None) for n, (c, k) in zip(names, results)}


def quantile(values, q):
    """The least value that a share q of the values do not exceed."""
    s = sorted(values)
    return s[max(0, math.ceil(q * len(s)) - 1)]


def compare(this, base):
    """The comparison's lines: per benchmark both counts and the change, the
    benchmarks only one side has, then the median change and the change that
    nine in ten stay within."""
    out = [f"{'benchmark':40s} {'base':>10s} {'this':>10s} {'change':>8s}"]
    changes = []
    for n, v in this.items():
        b = base.get(n)
        if v is None or b is None:
            continue
        pct = 100.0 * (v - b) / b
        changes.append(pct)
        out.append(f"{n:40s} {b:10.1f} {v:10.1f} {pct:+7.2f}%")
    only = sorted(set(this) ^ set(base))
    if only:
        out.append("in one binary only: " + " ".join(only))
    if changes:
        out.append(f"{len(changes)} benchmarks: median {statistics.median(changes):+.2f}%, "
                   f"nine in ten within {quantile(changes, 0.9):+.2f}%, "
                   f"{sum(c > 0 for c in changes)} do more work")
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("bench", nargs="?", default="build/bench/qvr1_routine_bench")
    ap.add_argument("base", nargs="?")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--filter", default="^BM_Routine_")
    ap.add_argument("--calls", type=int, default=100)
    args = ap.parse_args()
    if not shutil.which("valgrind"):
        print("routine_callgrind: valgrind is not installed", file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory(prefix="routine_callgrind.") as tmp:
        this = measure(args.bench, os.path.join(tmp, "this"), args.filter, args.jobs, args.calls)
        if not args.base:
            for n, v in this.items():
                print(f"{n:40s} {v:12.1f}" if v is not None else f"{n:40s} {'no call':>12s}")
            return 0
        base = measure(args.base, os.path.join(tmp, "base"), args.filter, args.jobs, args.calls)
    for line in compare(this, base):
        print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
