#include "hd_band_pool.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// Bands of one HD frame are 16, so more than 7 helpers of the caller gain
// little and take processors from the rest of the frame's work.
constexpr int32_t kMaxWorkers = 7;

struct Pool {
    std::mutex mutex;
    std::condition_variable wake;  // a new run or quit
    std::condition_variable idle;  // the last worker left the run
    std::thread threads[kMaxWorkers];
    int32_t workers = 0;
    bool started = false;
    bool quit = false;
    // The run being handed out (written under the mutex).
    uint64_t generation = 0;
    HdBandJob job = nullptr;
    void* context = nullptr;
    int32_t count = 0;
    int32_t busy = 0;  // workers inside the current run
    std::atomic<int32_t> next{0};

    // Takes indices until none is left.
    void drain(HdBandJob j, void* ctx, int32_t n) {
        for (int32_t i = next.fetch_add(1, std::memory_order_relaxed); i < n;
             i = next.fetch_add(1, std::memory_order_relaxed))
            j(ctx, i);
    }

    void worker_main() {
        uint64_t seen = 0;
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return quit || generation != seen; });
            if (quit) return;
            seen = generation;
            const HdBandJob j = job;
            void* const ctx = context;
            const int32_t n = count;
            ++busy;
            lock.unlock();
            drain(j, ctx, n);
            lock.lock();
            if (--busy == 0) idle.notify_one();
        }
    }

    void start() {
        started = true;
        unsigned hw = std::thread::hardware_concurrency();
        int32_t want = hw > 1 ? (int32_t)hw - 1 : 0;
        if (want > kMaxWorkers) want = kMaxWorkers;
        for (int32_t i = 0; i < want; ++i) {
            try {
                threads[i] = std::thread([this] { worker_main(); });
            } catch (const std::system_error&) {
                break;
            }
            ++workers;
        }
    }

    void stop() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            quit = true;
        }
        wake.notify_all();
        for (int32_t i = 0; i < workers; ++i) threads[i].join();
        workers = 0;
        started = false;
        quit = false;
        generation = 0;
        busy = 0;
    }

    // Workers still joinable when the program ends would abort it.
    ~Pool() { stop(); }
};

Pool g_pool;

} // namespace

void hd_band_pool_run(HdBandJob job, void* context, int32_t count) {
    if (!job || count <= 0) return;
    Pool& p = g_pool;
    if (!p.started) p.start();
    if (p.workers == 0 || count == 1) {
        for (int32_t i = 0; i < count; ++i) job(context, i);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        p.job = job;
        p.context = context;
        p.count = count;
        p.next.store(0, std::memory_order_relaxed);
        ++p.generation;
    }
    p.wake.notify_all();
    p.drain(job, context, count);
    // Every index is taken; wait for the workers still finishing theirs. A
    // worker that wakes only now finds no index left and leaves at once.
    std::unique_lock<std::mutex> lock(p.mutex);
    p.idle.wait(lock, [&] { return p.busy == 0; });
}

int32_t hd_band_pool_workers() { return g_pool.workers; }

void hd_band_pool_stop() { g_pool.stop(); }
