#include "host_services.h"

#include <pthread.h>
#include <signal.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>

void host_fatal(const char* message) {
    host_user_line(stderr, "fatal: %s\n", message ? message : "unknown error");
    std::exit(1);
}

bool host_user_line(FILE* stream, const char* fmt, ...) {
    sigset_t pipe_set, old_mask, pending_before;
    sigemptyset(&pipe_set);
    sigaddset(&pipe_set, SIGPIPE);
    sigpending(&pending_before);
    pthread_sigmask(SIG_BLOCK, &pipe_set, &old_mask);
    va_list ap;
    va_start(ap, fmt);
    const bool printed = std::vfprintf(stream, fmt, ap) >= 0;
    va_end(ap);
    const bool ok = std::fflush(stream) == 0 && printed;
    // The signal that a write to a pipe without a reader raised is taken
    // back before the mask is.
    sigset_t pending;
    if (!sigismember(&pending_before, SIGPIPE) && sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE)) {
        const timespec zero{0, 0};
        while (sigtimedwait(&pipe_set, nullptr, &zero) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
    return ok;
}

void host_status_message(const char* fmt, ...) {
    // The sink deliberately shows nothing; the arguments are consumed so the
    // call is well-formed for any format.
    va_list ap;
    va_start(ap, fmt);
    va_end(ap);
}

void host_runtime_lock() {}
void host_runtime_unlock() {}

void host_reset_notify(HostNotify* record) { (void)record; }

static void host_notify_ignore(void* ptr, uint64_t value) {
    (void)ptr;
    (void)value;
}

HostNotify* host_notify_record() {
    static HostNotify record = {0, 0, host_reset_notify, host_notify_ignore};
    return &record;
}
