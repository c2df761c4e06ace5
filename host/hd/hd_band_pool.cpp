#include "hd_band_pool.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "thread_priority.h"

namespace {

// Bands of one HD frame are 16, so more than 7 helpers of the caller gain
// little and take processors from the rest of the frame's work.
constexpr int32_t kMaxWorkers = 7;
// Runs served at once (frame generation's background re-composition on its
// own thread and the main thread's work beside it); a caller finding every
// slot taken runs its jobs itself.
constexpr int32_t kSlots = 2;

struct Slot {
    bool open = false;  // under the mutex
    HdBandJob job = nullptr;
    void* context = nullptr;
    int32_t count = 0;
    int32_t busy = 0;  // workers inside this run, under the mutex
    std::atomic<int32_t> next{0};

    bool has_work() const { return open && next.load(std::memory_order_relaxed) < count; }
    // Takes indices until none is left.
    void drain() {
        for (int32_t i = next.fetch_add(1, std::memory_order_relaxed); i < count;
             i = next.fetch_add(1, std::memory_order_relaxed))
            job(context, i);
    }
};

struct Pool {
    std::mutex start_mutex;  // starting and stopping the threads
    std::mutex mutex;
    std::condition_variable wake;  // a new run or quit
    std::condition_variable idle;  // a run's last worker left it
    std::thread threads[kMaxWorkers];
    std::atomic<int32_t> workers{0};
    bool started = false;
    bool quit = false;
    Slot slots[kSlots];

    Slot* slot_with_work() {
        for (Slot& s : slots)
            if (s.has_work()) return &s;
        return nullptr;
    }

    void worker_main() {
        // Started by a raised thread (the frame-generation worker, the main
        // thread): the pool's threads run at the base.
        thread_priority_to_base();
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            Slot* s = nullptr;
            wake.wait(lock, [&] { return quit || (s = slot_with_work()) != nullptr; });
            if (quit) return;
            ++s->busy;
            lock.unlock();
            // The slot's job, context and count stay as they are while a
            // worker is inside the run.
            s->drain();
            lock.lock();
            if (--s->busy == 0) idle.notify_all();
        }
    }

    void start() {
        started = true;
        unsigned hw = std::thread::hardware_concurrency();
        int32_t want = hw > 1 ? (int32_t)hw - 1 : 0;
        if (want > kMaxWorkers) want = kMaxWorkers;
        int32_t made = 0;
        for (int32_t i = 0; i < want; ++i) {
            try {
                threads[i] = std::thread([this] { worker_main(); });
            } catch (const std::system_error&) {
                break;
            }
            ++made;
        }
        workers.store(made);
    }

    // No run may be open (the callers' own runs have returned).
    void stop() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            quit = true;
        }
        wake.notify_all();
        const int32_t n = workers.load();
        for (int32_t i = 0; i < n; ++i) threads[i].join();
        workers.store(0);
        started = false;
        quit = false;
    }

};

// Made on first use and never destroyed: threads of other modules (frame
// generation's worker) may still run jobs while static objects are being
// destroyed at exit. Workers still waiting then end with the process.
Pool& pool() {
    static Pool* p = new Pool;
    return *p;
}

} // namespace

void hd_band_pool_run(HdBandJob job, void* context, int32_t count) {
    if (!job || count <= 0) return;
    Pool& p = pool();
    {
        std::lock_guard<std::mutex> guard(p.start_mutex);
        if (!p.started) p.start();
    }
    Slot* slot = nullptr;
    if (p.workers.load() > 0 && count > 1) {
        std::lock_guard<std::mutex> lock(p.mutex);
        for (Slot& s : p.slots)
            if (!s.open) {
                slot = &s;
                break;
            }
        if (slot) {
            slot->job = job;
            slot->context = context;
            slot->count = count;
            slot->busy = 0;
            slot->next.store(0, std::memory_order_relaxed);
            slot->open = true;
        }
    }
    if (!slot) {
        for (int32_t i = 0; i < count; ++i) job(context, i);
        return;
    }
    p.wake.notify_all();
    slot->drain();
    // Every index is taken; wait for the workers still finishing theirs, then
    // close the run so that no late worker enters it.
    std::unique_lock<std::mutex> lock(p.mutex);
    p.idle.wait(lock, [&] { return slot->busy == 0; });
    slot->open = false;
}

int32_t hd_band_pool_workers() { return pool().workers.load(); }

void hd_band_pool_stop() {
    Pool& p = pool();
    std::lock_guard<std::mutex> guard(p.start_mutex);
    if (p.started) p.stop();
}
