// Runs a write with files limited to a number of bytes, under the
// program's own handling of the limit's signal (util/write_signals.h, which
// every executable that writes the user's files installs first): a write
// past the limit then fails with EFBIG ("File too large") as on a full
// disk, where the default would end the process. The handling is checked
// before the write, so a set-up that does not hold the signal fails the
// test with a message rather than ending it.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <functional>

#include "util/write_signals.h"

// The result of write, or false (with a test failure) when the program's
// set-up leaves SIGXFSZ at its default.
inline bool with_file_size_limit(rlim_t limit, const std::function<bool()>& write) {
    struct sigaction before {};
    sigaction(SIGXFSZ, nullptr, &before);
    struct sigaction fresh {};
    fresh.sa_handler = SIG_DFL;
    sigemptyset(&fresh.sa_mask);
    sigaction(SIGXFSZ, &fresh, nullptr);
    write_signals_setup();
    struct sigaction now {};
    sigaction(SIGXFSZ, nullptr, &now);
    bool ok = false;
    if (now.sa_handler == SIG_DFL) {
        ADD_FAILURE() << "write_signals_setup leaves SIGXFSZ at its default: a write past a file-size limit "
                         "would end the program";
    } else {
        rlimit old{};
        ::getrlimit(RLIMIT_FSIZE, &old);
        rlimit low = old;
        low.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &low);
        ok = write();
        ::setrlimit(RLIMIT_FSIZE, &old);
    }
    sigaction(SIGXFSZ, &before, nullptr);
    return ok;
}
