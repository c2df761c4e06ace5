#!/usr/bin/env bash
# The files a test run leaves behind: lists every file of the given folders
# before the run and fails after it, naming each file that is new.
#   scripts/leftovers.sh snapshot LIST DIR...   writes the list to LIST
#   scripts/leftovers.sh check LIST DIR...      exits 1 when a file is new
# Not counted: .git, any folder whose name starts with "build" at the top of
# a scanned folder (the build trees, scanned on their own), and in any
# folder the artefacts/ folders where tests put their pictures on purpose
# (under names of their own, replaced by the next run), and ctest's own
# Testing/ logs.
set -euo pipefail
case "${1:-}" in
  -h|--help)
    cat <<'USAGE'
usage: scripts/leftovers.sh snapshot|check LIST DIR...
snapshot writes the list of every file in the folders to LIST; check exits 1,
naming each file that is new since. Not counted: .git, folders named build*
at the top of a folder, and artefacts/ and Testing/ folders.
USAGE
    exit 0 ;;
  snapshot|check) ;;
  *) echo "usage: scripts/leftovers.sh snapshot|check LIST DIR..." >&2; exit 2 ;;
esac
mode=$1
list=$2
shift 2
[ "$#" -gt 0 ] || { echo "scripts/leftovers.sh: no folder to scan" >&2; exit 2; }

scan() {
  local dir
  for dir in "$@"; do
    (cd "$dir" && find . \( -path './build*' -o -name .git -o -name artefacts -o -name Testing \) \
        -prune -o \( -type f -o -type l \) -print) | sed "s|^\./|$dir/|"
  done | LC_ALL=C sort
}

if [ "$mode" = snapshot ]; then
  scan "$@" >"$list"
  exit 0
fi
new=$(scan "$@" | LC_ALL=C comm -13 "$list" -)
if [ -n "$new" ]; then
  echo "the test run left files behind:" >&2
  printf '%s\n' "$new" | sed 's/^/  /' >&2
  exit 1
fi
