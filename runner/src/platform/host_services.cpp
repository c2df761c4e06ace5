#include "host_services.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

void host_fatal(const char* message) {
    std::fprintf(stderr, "fatal: %s\n", message ? message : "unknown error");
    std::fflush(stderr);
    std::exit(1);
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
