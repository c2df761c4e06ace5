#!/usr/bin/env bash
# A window case killed while it holds its X server (as ctest's timeout kills
# one) leaves no server running: under xvfb_server.sh a command finds the
# script's server, names it and its folder, and kills the script with
# SIGKILL, so that none of the script's own clean-up runs; the server must
# end within 10 s. The case removes the folder the killed script leaves.
# Prints "SKIPPED: ..." where Xvfb, xauth or xdpyinfo is missing.
set -uo pipefail
for tool in Xvfb xauth xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool not installed"; exit 0; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/qvr1-xvfb-killed.XXXXXX") ||
  { echo "FAIL: no folder of the case's own under ${TMPDIR:-/tmp}" >&2; exit 1; }
told=$work/server
server="" folder=""
cleanup() {
  [ -n "$folder" ] && rm -rf "$folder"
  rm -rf "$work"
}
trap cleanup EXIT
# The command's parent is the script; the server is the script's Xvfb child.
bash "$(dirname "$0")/support/xvfb_server.sh" bash -c '
  for child in $(cat /proc/$PPID/task/*/children); do
    [ "$(cat /proc/$child/comm 2>/dev/null)" = Xvfb ] && echo "$child $(dirname "$XAUTHORITY")" >"$1"
  done
  kill -KILL "$PPID"' _ "$told"
code=$?
read -r server folder <"$told"
[ "$code" = 137 ] || { echo "FAIL: xvfb_server.sh ended with $code, not killed (137)" >&2; exit 1; }
[[ "$server" =~ ^[0-9]+$ ]] || { echo "FAIL: the command under xvfb_server.sh found no Xvfb of the script" >&2; exit 1; }
# Ended: gone, or a zombie no one has reaped yet.
ended() { [ ! -e "/proc/$server/stat" ] || [ "$(sed 's/.*) //' "/proc/$server/stat" 2>/dev/null | cut -c1)" = Z ]; }
for ((i = 0; i < 100; i++)); do ended && break; sleep 0.1; done
if ! ended; then
  kill "$server" 2>/dev/null
  echo "FAIL: the X server (process $server) still runs 10 s after xvfb_server.sh was killed" >&2
  exit 1
fi
echo "xvfb_server.sh killed by SIGKILL: its X server (process $server) ended with it"
