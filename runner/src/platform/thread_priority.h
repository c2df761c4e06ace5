// Thread priorities of the program's threads, all counted from one value:
// the process's base nice value, the calling thread's own value the first
// time this module is used (the program records it at entry, before any
// thread is raised).
//
// On Linux a new thread starts at the nice value of the thread that starts
// it, so a thread started by a raised thread would run raised too. Every
// thread therefore sets its own value at its start: the few raised threads
// by their steps below the base, every other one at the base. Reverting a
// raise puts the base back.
#pragma once

// The system calls behind it, for tests: the calling thread's nice value
// (0 and the value, or -1) and setting it (0, or -1 when refused).
struct ThreadNiceCalls {
    int (*get)(int* nice);
    int (*set)(int nice);
};

// Installs the calls (null, or a record with a null call, gives the
// system's own back). The base recorded with the former calls is kept.
void thread_priority_set_calls(const ThreadNiceCalls* calls);

// Records the calling thread's value as the base unless one is recorded:
// 0 once a base is known, -1 when the value cannot be read.
int thread_priority_record_base();

// The recorded base (recording it now when none is); 0 and the value, or -1.
int thread_priority_base(int* nice);

// Runs the calling thread up to `steps` nice steps below the base, as many
// as the user's limit allows (RLIMIT_NICE, or the privilege to change it)
// and never below -20. The number taken; 0 when none could be taken, and
// the thread then runs at the base.
int thread_priority_raise(int steps);

// Runs the calling thread at the base: at the start of a thread that is not
// raised, and to revert a raise. 0, or -1 when refused or unknown.
int thread_priority_to_base();

// Forgets the base and restores the system's calls.
void thread_priority_reset_for_test();
