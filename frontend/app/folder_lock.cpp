#include "app/folder_lock.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

pid_t folder_lock_holder(const char* text) {
    if (!text || text[0] < '0' || text[0] > '9') return 0;
    char* end = nullptr;
    errno = 0;
    const long pid = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || pid <= 1) return 0;
    return static_cast<long>(::getppid()) == pid ? static_cast<pid_t>(pid) : 0;
}

namespace {

void pause_ms(int ms) {
    timespec left{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

}  // namespace

FolderLockTry folder_lock_wait(int fd, const char* folder, const FolderLockWait& wait) {
    bool said = false;
    for (long waited = 0;; waited += wait.step_ms) {
        // Whether the holder still runs, read before the attempt: the
        // system lets go of an ended holder's lock before it hands its
        // children on, so a lock still held after the holder is seen gone
        // is another copy's.
        const bool holder_runs = wait.holder > 0 && ::getppid() == wait.holder;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return FolderLockTry::kTaken;
        if (errno != EWOULDBLOCK) return FolderLockTry::kFailed;
        if (!holder_runs) return FolderLockTry::kHeld;
        if (!said && waited >= wait.say_after_ms) {
            said = true;
            std::fprintf(stderr,
                         "QVR1Recomp: waiting for the copy that started this one (pid %ld) to end: it holds the "
                         "folder %s, and this copy starts once it has ended\n",
                         static_cast<long>(wait.holder), folder);
            std::fflush(stderr);
        }
        pause_ms(wait.step_ms);
    }
}
