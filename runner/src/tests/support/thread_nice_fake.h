// Stand-in nice values of threads, kept apart from the test process's own,
// for the thread priority tests (install its two calls through
// thread_priority_set_calls). It models what Linux does: every thread has
// its own value, and a thread starts at the value of the thread that
// started it, here the thread that installed the fake (a test's threads
// are started from it), taken when the new thread first calls. A value
// below the floor (the user's limit) is refused, as setpriority refuses it
// with EACCES.
#pragma once

#include <mutex>
#include <thread>
#include <vector>

struct FakeNiceThread {
    std::thread::id id;
    int inherited;  // the value it started at
    int nice;       // now
    int first_set;  // the first value it set (valid when sets > 0)
    int sets;       // values it set
};

struct FakeNiceState {
    std::mutex mutex;
    std::thread::id starter;
    int floor = -20;
    std::vector<FakeNiceThread> threads;  // the starter first, then by first call

    // Under the mutex.
    FakeNiceThread& current() {
        const std::thread::id id = std::this_thread::get_id();
        for (FakeNiceThread& t : threads)
            if (t.id == id) return t;
        const int inherited = threads.empty() ? 0 : threads.front().nice;
        threads.push_back({id, inherited, inherited, 0, 0});
        return threads.back();
    }
};

inline FakeNiceState g_fake_nice;

// The calling thread becomes the starter, at `nice`; `floor` is the lowest
// value allowed.
inline void fake_nice_reset(int nice = 0, int floor = -20) {
    std::lock_guard<std::mutex> lock(g_fake_nice.mutex);
    g_fake_nice.starter = std::this_thread::get_id();
    g_fake_nice.floor = floor;
    g_fake_nice.threads.assign(1, FakeNiceThread{g_fake_nice.starter, nice, nice, 0, 0});
}

inline void fake_nice_set_floor(int floor) {
    std::lock_guard<std::mutex> lock(g_fake_nice.mutex);
    g_fake_nice.floor = floor;
}

inline int fake_nice_get(int* nice) {
    std::lock_guard<std::mutex> lock(g_fake_nice.mutex);
    *nice = g_fake_nice.current().nice;
    return 0;
}

inline int fake_nice_set(int nice) {
    std::lock_guard<std::mutex> lock(g_fake_nice.mutex);
    FakeNiceThread& t = g_fake_nice.current();
    if (nice < g_fake_nice.floor && nice < t.nice) return -1;
    t.nice = nice;
    if (t.sets++ == 0) t.first_set = nice;
    return 0;
}

// The starter's record.
inline FakeNiceThread fake_nice_starter() {
    std::lock_guard<std::mutex> lock(g_fake_nice.mutex);
    return g_fake_nice.threads.front();
}

// Every other thread that called, in the order of their first calls.
inline std::vector<FakeNiceThread> fake_nice_others() {
    std::lock_guard<std::mutex> lock(g_fake_nice.mutex);
    return std::vector<FakeNiceThread>(g_fake_nice.threads.begin() + 1, g_fake_nice.threads.end());
}
