#!/usr/bin/env bash
# Runs a command under an X server of its own that no other server can take
# from it, for the cases that drive the program's window:
#   xvfb_server.sh [--screen WIDTHxHEIGHTxDEPTH] COMMAND ARGS...
# Its one screen is 1280x1024x24 unless --screen gives another.
# Xvfb chooses a free display number itself (-displayfd: one whose sockets
# no other server holds, which another server cannot then take, named once
# it accepts connections); the command starts only after a client has
# reached the server with its key, with DISPLAY and XAUTHORITY naming them.
# The server does not reset when its last client leaves (-noreset): a
# client that connects during a reset, as the next program run of a case
# can, may be refused ("no display available"). When the
# command ends the server is stopped and waited for, so that nothing of it is
# left for the next case, and its folder goes; a server whose script ends
# any other way (killed by ctest's timeout, say) ends with it, as the kernel
# sends it SIGTERM (setpriv --pdeathsig). Ends with the command's exit
# code; with 3 and the reason on standard error when no server could be
# started.
set -uo pipefail
screen=1280x1024x24
if [ "${1:-}" = --screen ]; then
  [[ "${2:-}" =~ ^[0-9]+x[0-9]+x[0-9]+$ ]] || { echo "xvfb_server: --screen takes WIDTHxHEIGHTxDEPTH" >&2; exit 2; }
  screen=$2
  shift 2
fi
[ $# -gt 0 ] || { echo "usage: xvfb_server.sh [--screen WIDTHxHEIGHTxDEPTH] COMMAND ARGS..." >&2; exit 2; }

server_args=(-screen 0 "$screen" -nolisten tcp -noreset)
folder=$(mktemp -d "${TMPDIR:-/tmp}/qvr1-xvfb.XXXXXX") || { echo "xvfb_server: no folder for the server's files" >&2; exit 3; }
server=""
stop_only() {
  [ -n "$server" ] && { kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; }
  server=""
}
stop_server() {
  stop_only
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
xauth -q add ":0" . "$cookie" 2>>"$folder/xauth.log" || why "xauth could not write the server's key"

# start_server: Xvfb on a display it chooses, answering with the key;
# 1 with the reason in $reason (the server stopped) otherwise.
start_server() {
  local i answered=0
  number=""
  : >"$folder/display"
  setpriv --pdeathsig TERM -- Xvfb -displayfd 3 -auth "$XAUTHORITY" "${server_args[@]}" 3>"$folder/display" \
    >"$folder/server.log" 2>&1 &
  server=$!
  for ((i = 0; i < 300; i++)); do
    # The number and its newline come in one write.
    read -r number 2>/dev/null <"$folder/display" && [[ "$number" =~ ^[0-9]+$ ]] && break
    number=""
    kill -0 "$server" 2>/dev/null || { reason="Xvfb ended before it named a display"; stop_only; return 1; }
    sleep 0.1
  done
  [ -n "$number" ] || { reason="Xvfb named no display within 30 s"; stop_only; return 1; }
  export DISPLAY=":$number"
  xauth -q add "$DISPLAY" . "$cookie" 2>>"$folder/xauth.log" ||
    { reason="xauth could not add the key of $DISPLAY"; stop_only; return 1; }
  for ((i = 0; i < 50; i++)); do
    timeout 5 xdpyinfo >/dev/null 2>&1 && { answered=1; break; }
    kill -0 "$server" 2>/dev/null || { reason="Xvfb on $DISPLAY ended before it answered"; stop_only; return 1; }
    sleep 0.1
  done
  [ "$answered" = 1 ] || { reason="Xvfb on $DISPLAY did not answer within 5 s"; stop_only; return 1; }
  return 0
}
# A server that does not come up or does not answer with the key is
# stopped and another started, three times at most.
reason=""
started=0
for attempt in 1 2 3; do
  start_server && { started=1; break; }
  echo "xvfb_server: attempt $attempt: $reason" >&2
done
[ "$started" = 1 ] || why "$reason"

"$@"
code=$?
exit "$code"
