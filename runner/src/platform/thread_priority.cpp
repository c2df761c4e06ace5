// Thread priorities from one recorded base (see thread_priority.h). Linux
// keeps one nice value per thread, named by its thread id; elsewhere the
// calls report failure and every thread keeps what the system gives it.
#include "thread_priority.h"

#include <cerrno>
#include <mutex>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

#if defined(__linux__)
int system_get_nice(int* nice) {
    errno = 0;
    const int value = getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
    if (value == -1 && errno != 0) return -1;
    *nice = value;
    return 0;
}

int system_set_nice(int nice) {
    return setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), nice) == 0 ? 0 : -1;
}
#else
int system_get_nice(int*) { return -1; }
int system_set_nice(int) { return -1; }
#endif

constexpr ThreadNiceCalls kSystemCalls = {system_get_nice, system_set_nice};
constexpr int kNiceLowest = -20;

// Process-wide: the calls and the base, under one mutex (threads start and
// set their values rarely).
struct ThreadPriorityState {
    std::mutex mutex;
    ThreadNiceCalls calls = kSystemCalls;
    bool have_base = false;
    int base = 0;
};

ThreadPriorityState& state() {
    // Never destroyed: threads may still start or end while static objects
    // are being destroyed at exit.
    static ThreadPriorityState* s = new ThreadPriorityState;
    return *s;
}

// Under the mutex.
int base_locked(ThreadPriorityState& s, int* nice) {
    if (!s.have_base) {
        int value = 0;
        if (s.calls.get(&value) != 0) return -1;
        s.base = value;
        s.have_base = true;
    }
    *nice = s.base;
    return 0;
}

} // namespace

void thread_priority_set_calls(const ThreadNiceCalls* calls) {
    ThreadPriorityState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.calls = calls && calls->get && calls->set ? *calls : kSystemCalls;
}

int thread_priority_record_base() {
    int nice = 0;
    return thread_priority_base(&nice);
}

int thread_priority_base(int* nice) {
    ThreadPriorityState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    int value = 0;
    if (base_locked(s, &value) != 0) return -1;
    if (nice) *nice = value;
    return 0;
}

int thread_priority_raise(int steps) {
    ThreadPriorityState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    int base = 0;
    if (base_locked(s, &base) != 0) return 0;
    for (int n = steps; n > 0; --n) {
        const int wanted = base - n;
        if (wanted < kNiceLowest) continue;
        if (s.calls.set(wanted) == 0) return n;
    }
    // Refused at every step: whatever the thread inherited goes, so that it
    // runs where its "normal" says.
    (void)s.calls.set(base);
    return 0;
}

int thread_priority_to_base() {
    ThreadPriorityState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    int base = 0;
    if (base_locked(s, &base) != 0) return -1;
    return s.calls.set(base) == 0 ? 0 : -1;
}

void thread_priority_reset_for_test() {
    ThreadPriorityState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.calls = kSystemCalls;
    s.have_base = false;
    s.base = 0;
}
