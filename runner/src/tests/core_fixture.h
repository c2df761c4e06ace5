// Shared fixture of the runtime core's tests: a fresh CPU record over a
// zeroed WRAM array and every module's process-wide state back at start-up.
#pragma once

#include "bus.h"
#include "diag/call_trace.h"
#include "dispatch.h"
#include "doubles.h"
#include "util/env.h"
#include "io_state.h"
#include "recomp_cpu.h"
#include "recomp_stack.h"
#include "runtime_state.h"
#include "interp/scheduler.h"

#include <gtest/gtest.h>

#include <vector>

inline uint64_t g_fake_ms = 1000;
inline uint64_t fake_clock() { return g_fake_ms; }

class CoreTest : public ::testing::Test {
protected:
    std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000, 0);

    void SetUp() override {
        doubles_reset();
        env_cache_reset();
        call_trace_reset();
        recomp_stack_reset();
        scheduler_reset();
        bus_reset();
        g_io = IoRoutingState{0, 0, 0, 0, -1.0, 0, 0, 0, 0, 0};
        dispatch_reset();
        g_runtime_frame = RuntimeFrameState{};
        g_fake_ms = 1000;
        recomp_set_clock(fake_clock);
        cpu_state_init(&g_cpu, wram.data());
        // Native mode, 16-bit registers, stack high in page $01.
        g_cpu.flag_e = 0;
        g_cpu.flag_m = 0;
        g_cpu.flag_x = 0;
        g_cpu.p = 0x04;
        g_cpu.s = 0x01F0;
    }
    void TearDown() override {
        recomp_set_clock(nullptr);
        call_trace_reset();
        doubles_reset();
        env_cache_reset();
    }
    RecompCpu* cpu() { return &g_cpu; }
};
