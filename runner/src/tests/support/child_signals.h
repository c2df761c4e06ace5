// The start of a test's child process: SIGINT, SIGTERM and SIGHUP at their
// default actions and unblocked, as a program run from an interactive shell
// has them, whatever the test program was started with (nohup, a shell's
// trap '' INT, a blocked mask). A child that wants one of them ignored or
// caught sets that itself.
#pragma once

#include <signal.h>

inline void child_signals_default() {
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
        signal(signal_number, SIG_DFL);
        sigaddset(&ending, signal_number);
    }
    sigprocmask(SIG_UNBLOCK, &ending, nullptr);
}
