// The lock a running copy holds on the folder it keeps its files in, as a
// copy started by the one holding it (the other edition, or this one on a
// new image) takes it over: the holder ends right after starting it, so the
// new copy waits for as long as the holder runs. It waits while it is still
// the holder's child: when the holder has ended the system hands its
// children to another parent, which no other process reusing the holder's
// id can undo. A holder that does not end (stopped by a Ctrl+Z) is waited
// for, said on standard error after a few seconds.
#pragma once

#include <sys/types.h>

enum class FolderLockTry { kTaken, kHeld, kFailed };

struct FolderLockWait {
    // The copy that started this one and held the folder then, 0 when none
    // did: without one, a held lock is not waited for.
    pid_t holder;
    // The pause between two attempts, in milliseconds.
    int step_ms;
    // How long the wait goes on unsaid, in milliseconds (counted in steps).
    int say_after_ms;
};

// The waits of the program: an attempt every 20 ms, said after 3 s.
inline constexpr int kFolderLockStepMs = 20;
inline constexpr int kFolderLockSayAfterMs = 3000;

// The process id a holder variable's text names, when that is this
// process's parent; 0 otherwise (unset, not a number, another process).
pid_t folder_lock_holder(const char* text);

// Takes the exclusive lock on fd, an open folder (named folder for the line
// that says what the wait is for): kTaken once it is this process's,
// kHeld when another process holds it and the holder in wait has ended (or
// there is none), kFailed with errno when the system takes no lock there.
FolderLockTry folder_lock_wait(int fd, const char* folder, const FolderLockWait& wait);
