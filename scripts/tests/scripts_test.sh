#!/usr/bin/env bash
# Checks of the scripts a newcomer runs, without installing or building
# anything: every script's --help prints its usage and exits 0, and the
# set-up script (against stand-ins for apt-get, dpkg-query and clang on
# PATH) installs only what is missing, waits for the package manager's lock
# and takes the compiler runtime of the clang it installs.
#   scripts/tests/scripts_test.sh SOURCE_DIR
# It works in a folder of its own under TMPDIR, removed at the end.
set -uo pipefail
src=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/scripts_test.XXXXXX") || { echo "FAIL: no scratch folder under ${TMPDIR:-/tmp}" >&2; exit 1; }
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

for script in run.sh test.sh setup.sh fuzz.sh ui_screenshots.sh leftovers.sh build.sh frontend_screenshot.sh; do
  out=$(timeout 20 "$src/scripts/$script" --help 2>&1)
  code=$?
  [ "$code" = 0 ] || fail "$script --help exited $code"
  grep -q "usage: scripts/$script\|scripts/$script CARTRIDGE\|scripts/$script \[" <<<"$out" || fail "$script --help printed no usage: $out"
done

# Stand-ins: dpkg-query reports every package installed except those listed
# in missing.txt; apt-get logs its arguments, refuses the first update with a
# lock error when lock-once exists, and marks what it installs as installed;
# clang is version 19.
cat >"$work/bin/dpkg-query" <<'SH'
#!/bin/sh
pkg=$(eval echo "\${$#}")
if grep -qxF -e "$pkg" "$FAKE_DIR/missing.txt"; then exit 1; fi
printf 'install ok installed'
SH
cat >"$work/bin/apt-get" <<'SH'
#!/bin/sh
echo "$*" >>"$FAKE_DIR/apt.log"
case " $* " in
  *" update "*)
    if [ -e "$FAKE_DIR/lock-once" ]; then
      rm -f "$FAKE_DIR/lock-once"
      echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 1 (apt-get)" >&2
      exit 100
    fi ;;
  *" install "*)
    for p in "$@"; do grep -vxF -e "$p" "$FAKE_DIR/missing.txt" >"$FAKE_DIR/m" || true; mv "$FAKE_DIR/m" "$FAKE_DIR/missing.txt"; done ;;
esac
exit 0
SH
printf '#!/bin/sh\necho 19\n' >"$work/bin/clang"
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin/"*
export FAKE_DIR=$work PATH="$work/bin:$PATH"

# Nothing missing: apt-get is never run.
: >"$work/missing.txt"
: >"$work/apt.log"
"$src/scripts/setup.sh" >"$work/out1.txt" 2>&1 || fail "setup with nothing missing: $(cat "$work/out1.txt")"
[ -s "$work/apt.log" ] && fail "setup ran apt-get with nothing missing: $(cat "$work/apt.log")"

# clang and its runtime missing, the lists' lock held once: a line says it
# waits, the update is retried, and the runtime follows clang's version.
printf 'clang\nlibclang-rt-19-dev\ncmake\n' >"$work/missing.txt"
: >"$work/apt.log"
touch "$work/lock-once"
QVR1_APT_LOCK_WAIT=30 "$src/scripts/setup.sh" >"$work/out2.txt" 2>&1 || fail "setup with missing packages: $(cat "$work/out2.txt")"
grep -q "waits up to 30 s" "$work/out2.txt" || fail "no line about waiting for the lock: $(cat "$work/out2.txt")"
[ "$(grep -c ' update ' "$work/apt.log")" = 2 ] || fail "the locked update was not retried once: $(cat "$work/apt.log")"
grep -q "DPkg::Lock::Timeout=30 install .*cmake.*clang" "$work/apt.log" || fail "packages not installed with the lock timeout: $(cat "$work/apt.log")"
grep -q "install .*libclang-rt-19-dev" "$work/apt.log" || fail "clang 19's runtime not installed: $(cat "$work/apt.log")"
grep -q "libclang-rt-14" "$work/apt.log" && fail "a fixed runtime version was installed: $(cat "$work/apt.log")"
[ -s "$work/missing.txt" ] && fail "left uninstalled: $(cat "$work/missing.txt")"

# A failure that is not a lock ends the script at once with apt's message.
printf 'cmake\n' >"$work/missing.txt"
cat >"$work/bin/apt-get" <<'SH'
#!/bin/sh
echo "E: Unable to locate package cmake" >&2
exit 100
SH
if "$src/scripts/setup.sh" >"$work/out3.txt" 2>&1; then fail "setup succeeded though apt-get failed"; fi
grep -q "Unable to locate package" "$work/out3.txt" || fail "apt's error not shown: $(cat "$work/out3.txt")"

# The leftovers check: a new file fails the check and is named, a file
# under artefacts/ or a build folder does not, a file removed again is fine.
mkdir -p "$work/tree/a" "$work/tree/artefacts" "$work/tree/build-x"
echo old >"$work/tree/a/kept.txt"
"$src/scripts/leftovers.sh" snapshot "$work/list.txt" "$work/tree" || fail "leftovers snapshot failed"
echo new >"$work/tree/artefacts/picture.png"
echo new >"$work/tree/build-x/object.o"
echo gone >"$work/tree/a/gone.txt"
rm "$work/tree/a/gone.txt"
"$src/scripts/leftovers.sh" check "$work/list.txt" "$work/tree" 2>"$work/left1.txt" ||
  fail "leftovers check failed on a clean run: $(cat "$work/left1.txt")"
echo new >"$work/tree/a/left behind.json"
if "$src/scripts/leftovers.sh" check "$work/list.txt" "$work/tree" 2>"$work/left2.txt"; then
  fail "leftovers check passed with a file left behind"
fi
grep -qF "$work/tree/a/left behind.json" "$work/left2.txt" || fail "leftover not named: $(cat "$work/left2.txt")"
# A tier-two manifest a test left is a file left behind like any other.
rm "$work/tree/a/left behind.json"
mkdir -p "$work/tree/tier2"
echo new >"$work/tree/tier2/tier2_unknown_20261231T000000Z_p1.json"
if "$src/scripts/leftovers.sh" check "$work/list.txt" "$work/tree" 2>"$work/left3.txt"; then
  fail "leftovers check passed with a manifest left in tier2/"
fi
grep -qF "$work/tree/tier2/tier2_unknown_20261231T000000Z_p1.json" "$work/left3.txt" ||
  fail "manifest not named: $(cat "$work/left3.txt")"

# The fuzz script's verdict comes from each target's own exit code: with a
# stand-in for cmake and targets that only print their statistics, a clean
# run exits 0 and a run where one target fails exits 1 naming it.
fz=$work/fuzztree
mkdir -p "$fz/scripts" "$fz/build-fuzz/fuzz" "$work/fzbin"
cp "$src/scripts/fuzz.sh" "$fz/scripts/"
printf 'CMAKE_HOME_DIRECTORY:INTERNAL=%s\n' "$(cd "$fz" && pwd)" >"$fz/build-fuzz/CMakeCache.txt"
touch "$fz/build-fuzz/build.ninja"
printf '#!/bin/sh\nexit 0\n' >"$work/fzbin/cmake"
printf '#!/bin/sh\nexit 0\n' >"$fz/build-fuzz/fuzz/qvr1_fuzz_seeds"
for t in fuzz_a fuzz_b; do
  printf '#!/bin/sh\necho "stat::number_of_executed_units: 10"\necho "stat::average_exec_per_sec: 5"\nexit ${%s_CODE:-0}\n' \
    "$(echo "$t" | tr a-z A-Z)" >"$fz/build-fuzz/fuzz/$t"
done
chmod +x "$work/fzbin/cmake" "$fz"/build-fuzz/fuzz/*
PATH="$work/fzbin:$PATH" "$fz/scripts/fuzz.sh" 1 >"$work/fuzz1.txt" 2>&1 || fail "fuzz.sh failed a clean run: $(cat "$work/fuzz1.txt")"
[ "$(grep -c ' ok$' "$work/fuzz1.txt")" = 2 ] || fail "fuzz.sh rows: $(cat "$work/fuzz1.txt")"
if FUZZ_B_CODE=1 PATH="$work/fzbin:$PATH" "$fz/scripts/fuzz.sh" 1 >"$work/fuzz2.txt" 2>&1; then
  fail "fuzz.sh passed a run with a finding: $(cat "$work/fuzz2.txt")"
fi
grep -q '^fuzz_b .*FINDING' "$work/fuzz2.txt" || fail "fuzz.sh named no finding: $(cat "$work/fuzz2.txt")"

# The run script's build line, against a stand-in for cmake that logs its
# arguments and a stand-in program that logs its own (the real build is
# never touched): a build folder without build.ninja is configured, the
# program and the listing check are built with QVR1_BUILD_JOBS jobs, and the
# program is started from the build folder with the arguments as given;
# QVR1_SKIP_BUILD=1 runs the program as it is, with no cmake at all.
rb=$work/runbuild
mkdir -p "$rb/frontend" "$work/runbin"
printf '#!/bin/sh\necho "$*" >>"%s/cmake.log"\n' "$work" >"$work/runbin/cmake"
printf '#!/bin/sh\necho "$*" >"%s/program.log"\n' "$work" >"$rb/frontend/qvr1recomp"
chmod +x "$work/runbin/cmake" "$rb/frontend/qvr1recomp"
: >"$work/cmake.log"
PATH="$work/runbin:$PATH" QVR1_SKIP_SETUP=1 QVR1_BUILD_DIR="$rb" QVR1_BUILD_JOBS=3 \
  "$src/scripts/run.sh" "carts/a b.sfc" >"$work/run1.txt" 2>&1 || fail "run.sh with a stand-in cmake: $(cat "$work/run1.txt")"
grep -qxF -- "-S $src -B $rb -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo" "$work/cmake.log" ||
  fail "run.sh did not configure the build folder: $(cat "$work/cmake.log")"
grep -qxF -- "--build $rb --target qvr1recomp qvr1_check_listings --parallel 3" "$work/cmake.log" ||
  fail "run.sh's build line: $(cat "$work/cmake.log")"
grep -qxF "carts/a b.sfc" "$work/program.log" 2>/dev/null || fail "run.sh did not start the built program: $(cat "$work/run1.txt")"
: >"$work/cmake.log"
rm -f "$work/program.log"
PATH="$work/runbin:$PATH" QVR1_SKIP_SETUP=1 QVR1_SKIP_BUILD=1 QVR1_BUILD_DIR="$rb" \
  "$src/scripts/run.sh" x.sfc >"$work/run2.txt" 2>&1 || fail "run.sh with QVR1_SKIP_BUILD=1: $(cat "$work/run2.txt")"
[ -s "$work/cmake.log" ] && fail "run.sh ran cmake with QVR1_SKIP_BUILD=1: $(cat "$work/cmake.log")"
grep -qxF "x.sfc" "$work/program.log" 2>/dev/null || fail "run.sh with QVR1_SKIP_BUILD=1 did not start the program: $(cat "$work/run2.txt")"
rm "$rb/frontend/qvr1recomp"
if PATH="$work/runbin:$PATH" QVR1_SKIP_SETUP=1 QVR1_SKIP_BUILD=1 QVR1_BUILD_DIR="$rb" \
  "$src/scripts/run.sh" x.sfc >"$work/run3.txt" 2>&1; then
  fail "run.sh with QVR1_SKIP_BUILD=1 and no program succeeded"
fi
grep -qF "$rb/frontend/qvr1recomp is not built" "$work/run3.txt" || fail "run.sh did not say the program is missing: $(cat "$work/run3.txt")"

[ "$failures" = 0 ] && echo "scripts: all checks passed" && rm -rf "$work"
exit $((failures > 0))
