#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: the whole suite in
# build/; then the branch-edge coverage check of the routines
# (scripts/branch_coverage.py: it builds build-cov/ with QVR1_BRANCH_COVERAGE
# and runs there every test that loads the routines but the window cases; an
# edge of a generated body that no test takes and no sweep rule names, or a
# named edge a test takes, fails); then the suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ (without the translated game, the
# program and the presenter's OpenGL tests), then every fuzz target for 30
# seconds (QVR1_FUZZ_SECONDS; 0 skips them). A test run that leaves a file
# behind fails.
set -euo pipefail
case "${1:-}" in
  -h|--help)
    cat <<'USAGE'
usage: scripts/test.sh
Installs what is needed (scripts/setup.sh), builds build/ and build-asan/ and
runs every test: the whole suite; the branch-edge coverage check of the
routines (scripts/branch_coverage.py, which builds build-cov/ and runs there
every test that loads the routines but the window cases); the suite under
AddressSanitizer and UndefinedBehaviorSanitizer; then every fuzz target. Exits 0 when all pass.
  QVR1_BUILD_JOBS     parallel build and test jobs (default: one per processor)
  QVR1_FUZZ_SECONDS   seconds per fuzz target (default 30; 0 skips them)
  QVR1_FUZZ_JOBS      fuzz targets run at once (default: one per processor)
USAGE
    exit 0 ;;
  "") ;;
  *) echo "scripts/test.sh takes no arguments (--help for its usage)" >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=${QVR1_BUILD_JOBS:-$(nproc)}
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
if [ ! -f build-asan/build.ninja ]; then
  # Line tables are what the sanitizers' reports need of the debug
  # information; full records in every test executable were 2.2 GB.
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQVR1_SANITIZE=ON \
    -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 \
    -DQVR1_BUILD_GAME=OFF -DQVR1_BUILD_BENCH=OFF >/dev/null
fi
cmake --build build --parallel "$jobs"
cmake --build build-asan --parallel "$jobs"

# Tests never need a display: a message box under an X server would block.
unset DISPLAY
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# ctest's output with its list of tests skipped on purpose (the sweep cases
# a routine's form leaves out, the OpenGL tests under the sanitizers) folded
# into one line that counts them; every other line, its closing lines among
# them, as ctest prints it.
run_ctest() {
  ctest --test-dir "$1" --output-on-failure --parallel "$jobs" 2>&1 | awk '
    /^The following tests did not run:/ { listing = 1; skipped = 0; held = ""; next }
    listing && /\(Skipped\)$/ { skipped++; next }
    listing && /^[ \t]/ { held = held $0 "\n"; next }
    listing {
      print skipped " tests skipped on purpose (each says why: ctest --test-dir '"$1"' -R NAME -V)"
      if (held != "") printf "The following tests did not run:\n%s", held
      listing = 0
    }
    { print }
    END { if (listing) print skipped " tests skipped on purpose" }'
  return "${PIPESTATUS[0]}"
}

status=0
# A test run leaves no file in the working tree or the build tree beyond
# what the build made (pictures go to artefacts/ folders), and none in the
# temporary folder: the tests get an empty one of their own.
before=$(mktemp)
test_tmp=$(mktemp -d)
# Open to other users to search, as /tmp is: the cases that run a check as
# another user (root's tests run some as "nobody") reach their files in it.
chmod 755 "$test_tmp"
trap 'rm -f "$before"; rm -rf "$test_tmp"' EXIT
export TMPDIR="$test_tmp" TEST_TMPDIR="$test_tmp"
echo "== tests =="
scripts/leftovers.sh snapshot "$before" . build "$test_tmp"
run_ctest build || status=1
scripts/leftovers.sh check "$before" . build "$test_tmp" || status=1
# Its records and ctest's log go to build-cov/branch-coverage/ on purpose;
# the tests it runs are the suite's, whose leftovers the check above counts.
echo "== branch-edge coverage of the routines (build-cov/) =="
scripts/leftovers.sh snapshot "$before" . "$test_tmp"
scripts/branch_coverage.py --jobs "$jobs" || status=1
scripts/leftovers.sh check "$before" . "$test_tmp" || status=1
echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
scripts/leftovers.sh snapshot "$before" . build-asan "$test_tmp"
run_ctest build-asan || status=1
scripts/leftovers.sh check "$before" . build-asan "$test_tmp" || status=1
fuzz_seconds=${QVR1_FUZZ_SECONDS:-30}
if [ "$fuzz_seconds" -gt 0 ]; then
  echo "== fuzz targets, ${fuzz_seconds} s each =="
  scripts/fuzz.sh "$fuzz_seconds" || status=1
fi
exit $status
