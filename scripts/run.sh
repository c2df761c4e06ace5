#!/usr/bin/env bash
# Installs what is needed, builds the program (and the listing check that a
# fault report attaches) and runs it
# with the given arguments: the cartridge image path first, relative to the
# folder the script is called from. Each step prints one line; the build
# shows its progress.
#   QVR1_BUILD_DIR   the build folder (default: build/ of the repository)
#   QVR1_BUILD_JOBS  parallel build jobs (default: one per processor)
#   QVR1_SKIP_SETUP  1 skips the package check
#   QVR1_SKIP_BUILD  1 skips the build: runs the program the build folder has
set -euo pipefail
case "${1:-}" in
  -h|--help)
    cat <<'USAGE'
usage: scripts/run.sh [CARTRIDGE]
Installs what is needed (scripts/setup.sh), builds the program and runs it
with the cartridge image. Without one, the program opens the image last
chosen in its file picker, or the picker; an image given here runs for that
start only and is not remembered for a bare start.
  QVR1_BUILD_DIR   the build folder (default: build/ of the repository)
  QVR1_BUILD_JOBS  parallel build jobs (default: one per processor)
  QVR1_SKIP_SETUP  1 skips the package check
  QVR1_SKIP_BUILD  1 skips the build: runs the program the build folder has
USAGE
    exit 0 ;;
esac
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QVR1_BUILD_DIR:-$root/build}"

if [ "${QVR1_SKIP_SETUP:-0}" != 1 ]; then
  echo "[run] checking the packages the program needs (scripts/setup.sh)"
  "$root/scripts/setup.sh"
fi
if [ "${QVR1_SKIP_BUILD:-0}" = 1 ]; then
  # Another program may be running this build's program (a test suite):
  # nothing of the build folder is rebuilt or replaced under it.
  if [ ! -x "$build/frontend/qvr1recomp" ]; then
    echo "[run] QVR1_SKIP_BUILD=1, but $build/frontend/qvr1recomp is not built: run without it once" >&2
    exit 1
  fi
  echo "[run] not building (QVR1_SKIP_BUILD=1): the program in $build as it is"
else
  if [ ! -f "$build/build.ninja" ]; then
    echo "[run] configuring $build"
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  echo "[run] building the program (targets qvr1recomp and qvr1_check_listings in $build)"
  cmake --build "$build" --target qvr1recomp qvr1_check_listings --parallel "${QVR1_BUILD_JOBS:-$(nproc)}"
fi
echo "[run] starting $build/frontend/qvr1recomp"
exec "$build/frontend/qvr1recomp" "$@"
