/*
 * Gives both signals one empty handler through a single sigaction record; SA_RESTART restarts the
 * restartable calls they interrupt.
 */
#include "write_signals.h"

#include <signal.h>

namespace {

void ignore_signal(int) {}

}  // namespace

void write_signals_setup() {
    struct sigaction action {};
    action.sa_handler = ignore_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGPIPE, &action, nullptr);
    sigaction(SIGXFSZ, &action, nullptr);
}

