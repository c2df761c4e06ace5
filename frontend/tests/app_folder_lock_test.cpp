// A copy started by the copy that holds the run's folder waits for as long
// as that holder runs, stopped or not, says so once, and takes the folder
// when the holder ends; with the holder gone and the folder still held by
// another process it is in use. The processes of each check run in a child
// of its own, which receives the ones left without a parent and reports the
// first check that failed by its exit code; what the waiting copy says and
// gets comes back through a pipe, in the order it happened.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/folder_lock.h"
#include "tests/support/scratch_folder.h"

namespace {

const char* const kChildFailures[] = {
    "passed",
    "the test could not set up its processes",
    "the holder did not stop",
    "the waiting copy did not say, once and first, what it waits for (the holder's pid and the folder)",
    "the waiting copy did not take the folder once the holder ended",
    "the waiting copy did not find the folder in use once the holder had ended",
    "the waiting copy said nothing for 60 s",
};

std::string child_result(int code) {
    if (code < 0) return "the child was ended by signal " + std::to_string(-code);
    if (code < static_cast<int>(sizeof kChildFailures / sizeof kChildFailures[0])) return kChildFailures[code];
    return "exit code " + std::to_string(code);
}

// A folder of the test's own under TMPDIR, removed at the end.
struct Folder {
    std::string path;
    Folder() : path(scratch_folder_make("qvr1_folder_lock_")) {}
    ~Folder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

// Runs body(folder) in a child that takes in the orphans of its processes
// and reaps them all, in a process group of its own so that after a failed
// check it ends those still there (a copy waiting for good); its exit code
// (-signal when a signal ended it).
int in_child(int (*body)(const std::string&), const std::string& folder) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (setpgid(0, 0) != 0 || prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) _exit(1);
        const int code = body(folder);
        if (code != 0) {
            signal(SIGTERM, SIG_IGN);
            kill(0, SIGTERM);
            kill(0, SIGCONT);
        }
        while (wait(nullptr) > 0) {
        }
        _exit(code);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -100;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// The waiting copy, a child of the holder (its pid as the holder knew it
// before the copy was started, which the holder may outlive no more): its
// standard error and the outcome ("taken", "held", "failed") go to report.
[[noreturn]] void waiting_copy(pid_t holder, const std::string& folder, int report, int say_after_ms) {
    dup2(report, STDERR_FILENO);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const FolderLockWait wait = {holder, 1, say_after_ms};
    const FolderLockTry got = fd < 0 ? FolderLockTry::kFailed : folder_lock_wait(fd, folder.c_str(), wait);
    const char* said = got == FolderLockTry::kTaken ? "taken\n" : got == FolderLockTry::kHeld ? "held\n" : "failed\n";
    const ssize_t written = ::write(report, said, std::strlen(said));
    _exit(written > 0 ? 0 : 1);
}

// Reads what comes from fd until its writers are gone; false when nothing
// comes for 60 s (a wait that never ends, said or not).
bool read_all(int fd, std::string* text) {
    for (;;) {
        pollfd ready = {fd, POLLIN, 0};
        if (poll(&ready, 1, 60000) <= 0) return false;
        char chunk[512];
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n <= 0) return true;
        text->append(chunk, static_cast<size_t>(n));
    }
}

// Reads one line from fd; false when none comes for 60 s.
bool read_line(int fd, std::string* line) {
    for (char c = 0; c != '\n';) {
        pollfd ready = {fd, POLLIN, 0};
        if (poll(&ready, 1, 60000) <= 0 || ::read(fd, &c, 1) != 1) return false;
        line->push_back(c);
    }
    return true;
}

// Reads from fd until its writers are gone (the test lets a process end
// so).
void wait_for_release(int fd) {
    char c;
    while (::read(fd, &c, 1) > 0) {
    }
}

// The pipes of a check: what the waiting copy says, and the one whose
// closing lets the processes it started end.
struct Pipes {
    int report[2] = {-1, -1};
    int release[2] = {-1, -1};
    bool made() { return pipe(report) == 0 && pipe(release) == 0; }
};

// Starts the holder: it takes the folder's lock and goes on with
// then(folder, its lock, its end of report, its end of release), which
// ends it; the test keeps the other ends. The holder's pid, -1 when none
// was started.
pid_t start_holder(const std::string& folder, Pipes* pipes, void (*then)(const std::string&, int, int, int)) {
    const pid_t holder = fork();
    if (holder != 0) {
        close(pipes->report[1]);
        close(pipes->release[0]);
        return holder;
    }
    close(pipes->report[0]);
    close(pipes->release[1]);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0 || flock(fd, LOCK_EX | LOCK_NB) != 0) _exit(1);
    then(folder, fd, pipes->report[1], pipes->release[0]);
    _exit(1);
}

// The holder starts the copy and is stopped (a Ctrl+Z); resumed, it ends
// once the test lets it, its lock going with it.
void start_copy_and_stop(const std::string& folder, int lock, int report, int release) {
    const pid_t self = getpid();
    const pid_t copy = fork();
    if (copy == 0) {
        close(lock);
        close(release);
        waiting_copy(self, folder, report, 20);
    }
    close(report);
    raise(SIGSTOP);
    wait_for_release(release);
    _exit(copy > 0 ? 0 : 1);
}

// The holder takes the folder, starts the copy and is stopped: the copy
// says what it waits for and goes on waiting; the holder goes on and ends,
// and the copy takes the folder.
int stopped_holder(const std::string& folder) {
    Pipes pipes;
    if (!pipes.made()) return 1;
    const pid_t holder = start_holder(folder, &pipes, start_copy_and_stop);
    if (holder < 0) return 1;
    int status = 0;
    if (waitpid(holder, &status, WUNTRACED) != holder || !WIFSTOPPED(status)) return 2;
    std::string first;
    if (!read_line(pipes.report[0], &first)) return 6;
    const std::string expected = "QVR1Recomp: waiting for the copy that started this one (pid " +
                                 std::to_string(holder) + ") to end: it holds the folder " + folder +
                                 ", and this copy starts once it has ended\n";
    if (first != expected) {
        std::fprintf(stderr, "the waiting copy said first: %s", first.c_str());
        return 3;
    }
    kill(holder, SIGCONT);
    close(pipes.release[1]);
    std::string rest;
    if (!read_all(pipes.report[0], &rest)) return 6;
    if (rest != "taken\n") {
        std::fprintf(stderr, "after the holder ended the waiting copy said: %s", rest.c_str());
        return 4;
    }
    return 0;
}

// The holder hands its lock to a process it starts (which shares it and
// lives until the test lets it end), starts the copy and ends.
void hand_over_and_end(const std::string& folder, int lock, int report, int release) {
    if (fork() == 0) {
        close(report);
        wait_for_release(release);
        _exit(0);
    }
    const pid_t self = getpid();
    if (fork() == 0) {
        close(lock);
        close(release);
        waiting_copy(self, folder, report, 600000);
    }
    _exit(0);
}

// With the holder gone and its lock handed on, the copy finds the folder
// in use, and says nothing of a wait.
int holder_gone_folder_held(const std::string& folder) {
    Pipes pipes;
    if (!pipes.made()) return 1;
    const pid_t holder = start_holder(folder, &pipes, hand_over_and_end);
    if (holder < 0) return 1;
    waitpid(holder, nullptr, 0);
    std::string said;
    const bool read = read_all(pipes.report[0], &said);
    close(pipes.release[1]);
    if (!read) return 6;
    if (said != "held\n") {
        std::fprintf(stderr, "with the holder gone the waiting copy said: %s", said.c_str());
        return 5;
    }
    return 0;
}

}  // namespace

TEST(FolderLock, AStoppedHolderIsWaitedForAndSaidAndItsEndHandsTheFolderOver) {
    Folder folder;
    ASSERT_FALSE(folder.path.empty());
    const int code = in_child(stopped_holder, folder.path);
    EXPECT_EQ(code, 0) << child_result(code);
}

TEST(FolderLock, WithTheHolderGoneAFolderStillHeldIsInUse) {
    Folder folder;
    ASSERT_FALSE(folder.path.empty());
    const int code = in_child(holder_gone_folder_held, folder.path);
    EXPECT_EQ(code, 0) << child_result(code);
}

// Without a holder to wait for, a held folder is in use at once; a free one
// is taken; a descriptor the system locks nothing on fails with its errno.
TEST(FolderLock, WithoutAHolderTheLockIsTriedOnce) {
    Folder folder;
    ASSERT_FALSE(folder.path.empty());
    const int first = ::open(folder.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int second = ::open(folder.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    const FolderLockWait none = {0, 1, 0};
    testing::internal::CaptureStderr();
    EXPECT_EQ(folder_lock_wait(first, folder.path.c_str(), none), FolderLockTry::kTaken);
    EXPECT_EQ(folder_lock_wait(second, folder.path.c_str(), none), FolderLockTry::kHeld);
    // A holder that is not this process's parent is not waited for (tried
    // in a child, which is ended when it waits for 60 s).
    std::fflush(nullptr);
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    if (child == 0) {
        const FolderLockWait other = {getpid(), 1, 600000};
        const char said = folder_lock_wait(second, folder.path.c_str(), other) == FolderLockTry::kHeld ? 'h' : 'x';
        _exit(::write(report[1], &said, 1) == 1 ? 0 : 1);
    }
    close(report[1]);
    std::string said;
    const bool ended = read_all(report[0], &said);
    close(report[0]);
    if (!ended) kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(ended) << "a holder that is not the parent was waited for";
    EXPECT_EQ(said, "h");
    errno = 0;
    EXPECT_EQ(folder_lock_wait(-1, folder.path.c_str(), none), FolderLockTry::kFailed);
    EXPECT_EQ(errno, EBADF);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a lock not waited for is not said";
    close(first);
    close(second);
}

// The holder's variable names this process's parent by its decimal id, or
// no holder.
TEST(FolderLock, TheHolderIsThisProcesssParentOrNone) {
    const std::string parent = std::to_string(getppid());
    EXPECT_EQ(folder_lock_holder(parent.c_str()), getppid());
    EXPECT_EQ(folder_lock_holder(nullptr), 0);
    for (const std::string& text : {std::string(), parent + "x", " " + parent, "+" + parent, std::to_string(getpid()),
                                    std::string("1"), std::string("-1"), std::string("99999999999999999999")})
        EXPECT_EQ(folder_lock_holder(text.c_str()), 0) << "'" << text << "'";
}
