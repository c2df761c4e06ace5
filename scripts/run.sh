#!/usr/bin/env bash
# Installs what is needed, builds, and runs the program with the given arguments
# (the cartridge image path first).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh >/dev/null
exec build/frontend/qvr1recomp "$@"
