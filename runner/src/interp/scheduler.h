// Scheduler state shared by translated code and the interpreter bridge: the
// frame deadline, the yield protocol with its anchors, the barrier count of
// routines that may not be resumed mid-way, and the frame abort raised by the
// frame watchdog. The yield test is inline: translated code runs it at every
// routine entry and block start.
#pragma once

#include "recomp_cpu.h"

#include <cstdint>

// The yield value a translated routine returns; it shrinks by one per frame
// on its way up and is recognised by the yield flag, not by its value.
enum : int { kRecompYield = 0x40000000 };

struct SchedulerState {
    // Master clock from which the yield test looks closer: the deadline,
    // UINT64_MAX without one, 0 while a frame abort is raised.
    uint64_t yield_clock;
    uint64_t deadline;      // 0 = none
    int activity;           // scheduler runs in progress
    int anchor_level;       // bridge nesting depth that called the running translated code
    int anchor_depth;       // call-stack depth at that call, -1 none
    int barrier;            // routines described only by effect now running
    uint8_t abort;          // frame watchdog fired: unwind everything
    // Bridge state (kept here so translated code and the bridge share it).
    int nesting_depth;      // bridge runs in progress
    uint16_t bridge_exit_s; // exit S of the innermost run
    int bridge_running;     // a run is in progress
    int bridge_active;      // interpreted code (not a translated callee) is executing
    uint32_t resume_pc;     // where the last scheduler run stopped
    int wai_stop;           // the last scheduler run ended at a WAI
    int stp_stop;           // the last scheduler run ended at an STP
    int stop_request;       // the run's owner asks it to stop before its next step
    int yield_flag;
    uint32_t yield_pc;
    int yield_level;
};

extern SchedulerState g_sched;

// Non-zero while interpreted code (not a translated callee) executes in a
// bridge run.
static inline int interp_bridge_is_active() { return g_sched.bridge_active; }

int lle_yield_due_slow(const RecompCpu* cpu);

// 1 when a translated routine must stop here: a scheduler run is active, the
// code was called from it (anchor), no barrier is up and the master clock has
// reached the deadline; or the frame watchdog raised its abort.
static inline __attribute__((always_inline)) int lle_yield_due(const RecompCpu* cpu) {
    if (__builtin_expect(cpu && cpu->master_clock >= g_sched.yield_clock, 0)) return lle_yield_due_slow(cpu);
    return 0;
}

static inline int lle_active() { return g_sched.activity > 0; }

// Sets the deadline (0 switches it off).
void lle_set_deadline(uint64_t master_clock);
// Drops a handed-over entry, raises the yield flag with the address and the
// anchor level; returns kRecompYield.
int lle_yield(RecompCpu* cpu, uint32_t pc24);
uint32_t lle_resume_pc();
int lle_frames_share_anchor_s();
int lle_return_crosses_anchor(uint16_t s_before, uint16_t s_after);
int interp_take_wai_stop();
// 1 once after a scheduler run that ended because STP stopped the CPU.
int interp_take_stp_stop();

// Barrier of routines described only by effect: while it is up no nested
// routine yields at the deadline (a frame abort still unwinds).
void lle_barrier_enter();
void lle_barrier_leave();

// Frame abort raised by the frame watchdog: every yield test and the
// interpreter's stop test honour it, so the frame unwinds through its returns.
void lle_abort_frame();
void lle_abort_clear();
static inline int lle_frame_aborted() { return g_sched.abort; }

// Anchor of a call from a bridge run into translated code.
void lle_set_anchor(int level, int depth);
// Scheduler run bookkeeping of the bridge.
void lle_activity_enter();
void lle_activity_leave();

// Back to the start-up state. For the frame entry and tests.
void scheduler_reset();
