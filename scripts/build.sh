#!/usr/bin/env bash
# Configures and builds the program, the tests and the benchmarks in build/.
set -euo pipefail
case "${1:-}" in
  -h|--help)
    echo "usage: scripts/build.sh"
    echo "Configures build/ (RelWithDebInfo, Ninja) once and builds the program, the tests and the benchmarks."
    echo "  QVR1_BUILD_JOBS  parallel build jobs (default: one per processor)"
    exit 0 ;;
  "") ;;
  *) echo "scripts/build.sh takes no arguments (--help for its usage)" >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build --parallel "${QVR1_BUILD_JOBS:-$(nproc)}"
