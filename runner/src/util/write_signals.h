// The signals a write can raise, held to the write that raised them: a
// reader of a pipe that goes away (SIGPIPE) and a file-size limit
// (`ulimit -f`, SIGXFSZ) fail that write with EPIPE or EFBIG ("File too
// large"), which the writer reports and cleans up as any failed write,
// instead of ending the process with no line. Every executable that writes
// the user's files calls it first thing in main.
#pragma once

// Installs a handler that does nothing for both signals (rather than
// ignoring them, so that the programs this one starts begin with the
// default actions).
void write_signals_setup();
