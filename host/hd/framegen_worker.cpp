// The background re-composition worker: one thread between two auto-reset
// events of its own (request and done), created on first use and stopped and
// joined at shutdown and by the module reset.
#include "framegen_background.h"

#include "thread_priority.h"
#include "util/env.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// A waiting thread takes the signal and the event falls back to unset.
struct AutoResetEvent {
    std::mutex mutex;
    std::condition_variable cond;
    bool signalled = false;

    void set() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            signalled = true;
        }
        cond.notify_one();
    }
    void wait() {
        std::unique_lock<std::mutex> lock(mutex);
        cond.wait(lock, [this] { return signalled; });
        signalled = false;
    }
    void reset() {
        std::lock_guard<std::mutex> lock(mutex);
        signalled = false;
    }
};

struct Request {
    const PoseHistoryEntry* entry;
    const PoseHistoryEntry* other;
    int32_t half;
    uint32_t* out;
    int32_t set;  // the set of layered pixels written
};

void framegen_bg_thread_main();

struct Worker {
    AutoResetEvent request;
    AutoResetEvent done;
    std::thread thread;
    bool exists = false;
    bool sync_read = false;
    bool inline_only = false;
    bool in_flight = false;  // main thread only
    bool quit = false;       // handed over through the request event
    Request job{};

    void stop() {
        if (!exists) return;
        if (in_flight) done.wait();
        in_flight = false;
        quit = true;
        request.set();
        thread.join();
        exists = false;
        quit = false;
        request.reset();
        done.reset();
    }
    // A thread still joinable when the program ends would abort it.
    ~Worker() { stop(); }
};

Worker g_worker;

// Above normal: one nice step above the process's base (not above what it
// inherited from the raised thread that starts it) when the system grants
// it; silently at the base otherwise.
constexpr int kWorkerRaiseSteps = 1;

void framegen_bg_thread_main() {
    thread_priority_raise(kWorkerRaiseSteps);
    for (;;) {
        g_worker.request.wait();
        if (g_worker.quit) break;
        const Request r = g_worker.job;
        bg_layer_resample_fresh(r.entry, r.other, r.half, r.out, r.set);
        g_worker.done.set();
    }
}

// True when a worker runs: on the first call reads QVR1_FRAMEGEN_BG_SYNC;
// unless it asks for inline work, creates the thread (inline from then on when
// that fails).
bool worker_ready() {
    Worker& w = g_worker;
    if (!w.sync_read) {
        w.sync_read = true;
        const char* v = env_value("QVR1_FRAMEGEN_BG_SYNC");
        w.inline_only = v && std::strtol(v, nullptr, 10) != 0;
    }
    if (w.inline_only) return false;
    if (w.exists) return true;
    try {
        w.thread = std::thread(framegen_bg_thread_main);
    } catch (const std::system_error&) {
        w.inline_only = true;
        return false;
    }
    w.exists = true;
    return true;
}

} // namespace

void bg_layer_resample_start(const PoseHistoryEntry* entry, const PoseHistoryEntry* other, int32_t half,
                             uint32_t* out) {
    // The switches are read here, on the calling thread, before any worker
    // touches them.
    framegen_bg_read_switches();
    Worker& w = g_worker;
    const int32_t set = framegen_layered_selected();
    if (!worker_ready()) {
        bg_layer_resample_fresh(entry, other, half, out, set);
        return;
    }
    if (w.in_flight) bg_layer_resample_wait();
    w.job = {entry, other, half, out, set};
    w.in_flight = true;
    w.request.set();
}

void bg_layer_resample_wait() {
    Worker& w = g_worker;
    if (!w.exists || !w.in_flight) return;
    w.done.wait();
    w.in_flight = false;
}

// Capture off, shutdown and the module reset also forget what the layered
// pixels hold, so that the next use starts from zero whatever wrote them.
void framegen_bg_worker_stop() {
    g_worker.stop();
    framegen_layered_forget();
}

bool framegen_bg_worker_running() { return g_worker.exists; }

void framegen_bg_worker_reset() {
    framegen_bg_worker_stop();
    g_worker.sync_read = false;
    g_worker.inline_only = false;
}
