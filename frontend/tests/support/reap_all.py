#!/usr/bin/env python3
"""Runs a command as the child of a subreaper, so that the copies it starts
and leaves behind (the program's Change ROM copy, which outlives the run that
started it) are reparented here and their exit status can be read (SIGINT and SIGPIPE at their default actions):
  reap_all.py STATUS_FILE COMMAND ARGS...
Each process that ends, the command and every orphan reparented here, adds
a line "PID CODE" to STATUS_FILE (CODE negative: the signal that ended it),
written once it has ended. Ends when no process is left, with the command's
exit code."""
import ctypes
import os
import signal
import sys

PR_SET_CHILD_SUBREAPER = 36

if len(sys.argv) < 3:
    print("usage: reap_all.py STATUS_FILE COMMAND ARGS...", file=sys.stderr)
    sys.exit(2)
status_path = sys.argv[1]
libc = ctypes.CDLL(None, use_errno=True)
if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
    print("reap_all: cannot become a subreaper: " + os.strerror(ctypes.get_errno()), file=sys.stderr)
    sys.exit(2)
command = os.fork()
if command == 0:
    # The command starts as from a terminal: SIGINT has its default action
    # (a script's background job has it ignored) and so has SIGPIPE (which
    # Python ignores).
    signal.signal(signal.SIGINT, signal.SIG_DFL)
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)
    try:
        os.execvp(sys.argv[2], sys.argv[2:])
    finally:
        os._exit(127)
result = 0
with open(status_path, "a", encoding="utf-8") as status:
    while True:
        try:
            pid, raw = os.wait()
        except ChildProcessError:
            break
        code = os.waitstatus_to_exitcode(raw)
        status.write(f"{pid} {code}\n")
        status.flush()
        if pid == command:
            result = code if code >= 0 else 128 - code
sys.exit(result)
