// Shared fixture of the pacing and in-between frame tests: a stand-in back
// end installed through the pacing hooks, and clean pacing, frame-generation
// and environment state around every test.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "thread_nice_fake.h"
#include "util/env.h"
#include "present/framegen.h"
#include "present/pacing.h"
#include "present/pacing_state.h"

// Records what the pacing code presents and answers its queries from plain fields, so a test can
// choose the display rate, vsync result and latency result. The free functions reach the current
// test's object through one global pointer, which PacingFixture sets before it installs them as
// hooks and clears at the end of TearDown. The mutex guards the two vectors; the atomic count can
// be read without it.
struct FakeBackend {
    std::mutex mutex;
    std::vector<int> sync_intervals;  // one entry per present, in order
    std::vector<uint32_t> first_pixels;
    std::atomic<int> presents{0};
    int d3d = 0;
    int backend = 1;
    double display_hz = 0;
    int vsync_ok = 0;
    int last_vsync = -1;
    int device_losses = 0;
    int latency_signalled = 1;
};

inline FakeBackend* g_fake_backend = nullptr;

inline void fake_present(const void* pixels, int, int, int, const HostSettings*, int sync_interval) {
    FakeBackend* b = g_fake_backend;
    std::lock_guard<std::mutex> lock(b->mutex);
    b->sync_intervals.push_back(sync_interval);
    // A null picture is recorded as 0, so both vectors grow together and one index names the same
    // present in each.
    b->first_pixels.push_back(pixels ? *static_cast<const uint32_t*>(pixels) : 0);
    ++b->presents;
}
inline int fake_d3d() { return g_fake_backend->d3d; }
inline int fake_backend_active() { return g_fake_backend->backend; }
inline void fake_device_loss() { ++g_fake_backend->device_losses; }
inline double fake_display_hz() { return g_fake_backend->display_hz; }
inline int fake_enable_vsync(int interval) {
    // A refusal returns before last_vsync is written, which therefore keeps the last accepted
    // interval, or -1 if there was none.
    if (!g_fake_backend->vsync_ok) return 0;
    g_fake_backend->last_vsync = interval;
    return 1;
}
inline int fake_wait_latency(int) { return g_fake_backend->latency_signalled; }

inline const char* const kPacingEnvNames[] = {"QVR1_PRESENT_HZ", "QVR1_FRAMEGEN", "QVR1_PACING_LOG"};

class PacingFixture : public ::testing::Test {
protected:
    FakeBackend backend;

    void SetUp() override {
        for (const char* name : kPacingEnvNames) env_set(name, nullptr);
        framegen_reset_for_test();
        pacing_reset_for_test();
        g_fake_backend = &backend;
        const PacingPresentHooks hooks = {fake_present,      fake_d3d,          fake_backend_active,
                                          fake_device_loss,  fake_display_hz,   fake_enable_vsync,
                                          fake_wait_latency, nullptr,        nullptr,
                                          nullptr};
        pacing_set_present_hooks(&hooks);
        // Every thread's nice value is a stand-in, the process's base 0.
        thread_priority_reset_for_test();
        fake_nice_reset(0, -20);
        const ThreadNiceCalls nice = {fake_nice_get, fake_nice_set};
        thread_priority_set_calls(&nice);
    }

    void TearDown() override {
        framegen_reset_for_test();
        pacing_shutdown();
        pacing_reset_for_test();
        thread_priority_reset_for_test();
        for (const char* name : kPacingEnvNames) env_set(name, nullptr);
        // Cleared after pacing_shutdown(), because the fakes dereference this pointer without a
        // check.
        g_fake_backend = nullptr;
    }

    // Returns a copy made under the lock, so a present on another thread cannot reallocate the
    // vector while the test reads it.
    std::vector<int> sync_intervals() {
        std::lock_guard<std::mutex> lock(backend.mutex);
        return backend.sync_intervals;
    }
};
