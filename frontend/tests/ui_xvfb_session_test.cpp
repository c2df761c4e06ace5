// The private X server of the window tests ends with the test's process
// however that ends: a test that aborts while it holds one (a failed check
// that ends the process, a sanitizer's report) leaves no server running.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "support/xvfb_session.h"

namespace {

// The descriptor the death test's child writes the server's process id
// into: the child is this program run anew, so it finds the number here.
constexpr const char* kServerPidFd = "QVR1_TEST_XVFB_SERVER_PID_FD";

[[noreturn]] void hold_a_server_and_abort() {
    // No server started here inherits this process's descriptors, the pipe
    // of the death test among them: its parent would wait for the server.
    for (int fd = 3; fd < 1024; ++fd) {
        const int flags = fcntl(fd, F_GETFD);
        if (flags >= 0) fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
    XvfbSession session;
    std::string why;
    if (!session.start(&why)) {
        std::fprintf(stderr, "no server: %s\n", why.c_str());
        std::_Exit(1);
    }
    const pid_t server = session.server();
    const char* fd = std::getenv(kServerPidFd);
    if (!fd || write(std::atoi(fd), &server, sizeof server) != static_cast<ssize_t>(sizeof server)) {
        std::fprintf(stderr, "could not hand on the server's process id\n");
        std::_Exit(1);
    }
    std::fprintf(stderr, "aborting while holding the server on %s\n", session.display().c_str());
    std::abort();
}

// True once the process has ended (gone, or a zombie no one has reaped).
bool ended(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    const size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

TEST(XvfbSessionDeathTest, AnAbortedTestLeavesNoServer) {
    if (access("/usr/bin/Xvfb", X_OK) != 0 && access("/usr/local/bin/Xvfb", X_OK) != 0)
        GTEST_SKIP() << "Xvfb not installed";
    // The child starts afresh (no threads of SDL's copied into it).
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    int ends[2] = {-1, -1};
    if (!std::getenv(kServerPidFd)) {
        ASSERT_EQ(pipe(ends), 0);
        setenv(kServerPidFd, std::to_string(ends[1]).c_str(), 1);
    }
    EXPECT_DEATH(hold_a_server_and_abort(), "aborting while holding the server");
    unsetenv(kServerPidFd);
    close(ends[1]);
    pid_t server = 0;
    const bool told = read(ends[0], &server, sizeof server) == static_cast<ssize_t>(sizeof server);
    close(ends[0]);
    ASSERT_TRUE(told) << "the aborted test named no server";
    bool gone = false;
    for (int i = 0; i < 100 && !(gone = ended(server)); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(gone) << "the X server (process " << server << ") still runs 10 s after the test that held it aborted";
    if (!gone) kill(server, SIGTERM);
}

} // namespace
