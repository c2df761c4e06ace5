#include "host_services.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

TEST(HostServicesDeathTest, FatalPrintsMessageAndExitsWithOne) {
    EXPECT_EXIT(host_fatal("memory allocation failed"), ::testing::ExitedWithCode(1),
                "^fatal: memory allocation failed\n$");
    EXPECT_EXIT(host_fatal(nullptr), ::testing::ExitedWithCode(1), "^fatal: unknown error\n$");
}

// The write end of a pipe whose reader has left, as a stream, with SIGPIPE
// at its default: a write that raised it would end the process.
FILE* stream_without_reader() {
    signal(SIGPIPE, SIG_DFL);
    int fds[2];
    if (pipe(fds) != 0) std::exit(2);
    close(fds[0]);
    return fdopen(fds[1], "w");
}

// A reader that left loses the line and ends nothing: the line is reported
// lost and no signal is left behind; the fatal exit keeps its own code.
TEST(HostServicesDeathTest, UserLineWithoutReaderEndsNothing) {
    auto line_into_pipe = [] {
        FILE* out = stream_without_reader();
        const bool reached = host_user_line(out, "Save write error: %s\n", "cannot write quicksave.state");
        sigset_t pending;
        sigpending(&pending);
        std::exit(reached ? 3 : sigismember(&pending, SIGPIPE) ? 4 : 0);
    };
    EXPECT_EXIT(line_into_pipe(), ::testing::ExitedWithCode(0), "");
    auto fatal_into_pipe = [] {
        FILE* out = stream_without_reader();
        dup2(fileno(out), STDERR_FILENO);
        host_fatal("memory allocation failed");
    };
    EXPECT_EXIT(fatal_into_pipe(), ::testing::ExitedWithCode(1), "");
}

// A stream that holds its output back in a buffer of its own still hands
// the line on when it is written.
TEST(HostServices, UserLineReachesItsStreamAtOnce) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_EQ(fcntl(fds[0], F_SETFL, O_NONBLOCK), 0);
    FILE* out = fdopen(fds[1], "w");
    ASSERT_NE(out, nullptr);
    static char buffer[BUFSIZ];
    ASSERT_EQ(setvbuf(out, buffer, _IOFBF, sizeof buffer), 0);
    EXPECT_TRUE(host_user_line(out, "*** %s slot %d: %s\n", "Saving", 1, "saves/qvr1s1.sav"));
    char got[128];
    const ssize_t n = read(fds[0], got, sizeof got);
    EXPECT_EQ(std::string(got, n > 0 ? static_cast<size_t>(n) : 0), "*** Saving slot 1: saves/qvr1s1.sav\n")
        << "the line was still held in the stream's buffer";
    std::fclose(out);
    close(fds[0]);
}

TEST(HostServices, LockHooksAndNotifyHaveNoEffect) {
    host_runtime_unlock(); // unlock without lock
    host_runtime_lock();
    host_runtime_lock();
    host_runtime_unlock();
    host_runtime_unlock();
    host_status_message("savestate %s: %s", "save", "quicksave.state");
    HostNotify* rec = host_notify_record();
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->reserved0, 0u);
    EXPECT_EQ(rec->reserved1, 0u);
    EXPECT_EQ(rec->reset, &host_reset_notify);
    rec->reset(rec);
    rec->notify(rec, 42);
}
