#!/usr/bin/env bash
# Runs a command under an X server of its own that no other server can take
# from it, for the cases that drive the program's window:
#   xvfb_server.sh COMMAND ARGS...
# Xvfb chooses a free display number itself (-displayfd: it takes the
# number's lock, which another server cannot then take, and names it once it
# accepts connections); the command starts only after a client has reached
# the server with its key, with DISPLAY and XAUTHORITY naming them. When the
# command ends the server is stopped and waited for, so that nothing of it is
# left for the next case, and its folder goes. Ends with the command's exit
# code; with 3 and the reason on standard error when no server could be
# started.
set -uo pipefail
[ $# -gt 0 ] || { echo "usage: xvfb_server.sh COMMAND ARGS..." >&2; exit 2; }

server_args=(-screen 0 1280x1024x24 -nolisten tcp)
folder=$(mktemp -d "${TMPDIR:-/tmp}/qvr1-xvfb.XXXXXX") || { echo "xvfb_server: no folder for the server's files" >&2; exit 3; }
server=""
stop_server() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    server=""
  fi
  rm -rf "$folder"
}
trap stop_server EXIT
trap 'exit 1' INT TERM HUP

# why TEXT: the server did not come up; what it said, and the end.
why() {
  echo "xvfb_server: $1" >&2
  [ -s "$folder/server.log" ] && { echo "--- Xvfb said:" >&2; tail -n 5 "$folder/server.log" >&2; }
  exit 3
}

# The server's key: a random cookie, read by the server at its start (it
# takes every entry of the file, whatever display the entry names) and
# added for its display once it has one.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
[ ${#cookie} = 32 ] || why "no random cookie for the server's key"
export XAUTHORITY="$folder/xauthority"
xauth -q add ":0" . "$cookie" 2>>"$folder/server.log" || why "xauth could not write the server's key"

: >"$folder/display"
Xvfb -displayfd 3 -auth "$XAUTHORITY" "${server_args[@]}" 3>"$folder/display" >"$folder/server.log" 2>&1 &
server=$!
number=""
for ((i = 0; i < 300; i++)); do
  # The number and its newline come in one write.
  read -r number 2>/dev/null <"$folder/display" && [[ "$number" =~ ^[0-9]+$ ]] && break
  number=""
  kill -0 "$server" 2>/dev/null || { wait "$server" 2>/dev/null; server=""; why "Xvfb ended before it named a display"; }
  sleep 0.1
done
[ -n "$number" ] || why "Xvfb named no display within 30 s"
export DISPLAY=":$number"
xauth -q add "$DISPLAY" . "$cookie" 2>>"$folder/server.log" || why "xauth could not add the key of $DISPLAY"
answered=0
for ((i = 0; i < 50; i++)); do
  timeout 5 xdpyinfo >/dev/null 2>&1 && { answered=1; break; }
  kill -0 "$server" 2>/dev/null || why "Xvfb on $DISPLAY ended before it answered"
  sleep 0.1
done
[ "$answered" = 1 ] || why "Xvfb on $DISPLAY did not answer within 5 s"

"$@"
code=$?
exit "$code"
