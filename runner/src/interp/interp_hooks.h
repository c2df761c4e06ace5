// Pre-opcode hooks of the interpreter bridge and the options that steer it:
// a host function registered for an address runs just before the interpreted
// instruction there and may send the interpreter elsewhere; lists of
// addresses that must always be interpreted; the switch that lets scheduler
// runs hand calls to translated code; and the diagnostic options of the
// bridge, each read once per process.
#pragma once

#include "recomp_cpu.h"

#include <cstdint>

typedef int64_t (*InterpPreOpcodeHook)(RecompCpu* cpu, uint32_t pc24);

enum : int { kInterpHookCapacity = 192, kInterpForcedCapacity = 16 };

struct InterpHookTable {
    uint32_t keys[kInterpHookCapacity]; // address & $7FFFFF: both bank mirrors share a key
    InterpPreOpcodeHook callbacks[kInterpHookCapacity];
    int count;
    uint8_t full_reported;
    uint8_t redirect;      // a hook asked to continue elsewhere
    uint32_t redirect_pc;
    // The keys' low 16 bits: a step whose address has low 16 bits not marked
    // here has no hook, which the bridge learns from one byte per step. (A
    // game's few dozen hooks mark a few dozen of the 65,536 entries, so that
    // nearly every step with no hook is told so here and never searches.)
    uint8_t low_word_used[65536];
};

extern InterpHookTable g_interp_hooks;

// Registers (or replaces) the hook of the address; a null callback removes
// every hook.
void interp_add_pre_opcode_hook(uint32_t pc24, InterpPreOpcodeHook callback);
// Removes the hook of the address (if any); the others stay.
void interp_remove_pre_opcode_hook(uint32_t pc24);
// For use inside a hook: the interpreter continues at the address, as for a
// step that began there: the hook registered there runs first (and its own
// redirect is followed the same way), unless the chain of redirects has been
// at that address already.
uint32_t interp_redirect_pc(uint32_t pc24);

// The hook registered for the step's address, or null.
static inline InterpPreOpcodeHook interp_hook_find(uint32_t pc24) {
    const InterpHookTable& t = g_interp_hooks;
    uint32_t key = pc24 & 0x7FFFFF;
    for (int i = 0; i < t.count; ++i)
        if (t.keys[i] == key) return t.callbacks[i];
    return nullptr;
}

// A test's watch over the addresses interpreted code runs (null outside the
// tests that set it; a step loop then tests only the pointer). Before each
// step the loop looks the step's address up in `held`, one bit per 24-bit
// address (bit a & 7 of byte a >> 3), and calls `unheld` with the address
// when its bit is clear; then it notes the address in `last`, so the
// callback sees the step before (the one that led there) and a bus observer
// sees the step that makes an access. No allocation: the bitmap is the
// caller's, filled before the run.
struct InterpStepWatch {
    const uint8_t* held;
    void (*unheld)(uint32_t pc24);
    uint32_t last;
};
extern InterpStepWatch* g_interp_step_watch;

static inline void interp_step_watch_note(InterpStepWatch* w, uint32_t pc24) {
    if (!(w->held[pc24 >> 3] >> (pc24 & 7) & 1)) w->unheld(pc24);
    w->last = pc24;
}

// Interpret-only lists.
int interp_target_forced(uint32_t pc24);
int interp_set_forced_targets(const uint32_t* addresses, int count);
int interp_target_in_file(uint32_t pc24);
// KESTRUN_LLE_BOUNCE, read once: scheduler runs may hand calls to translated code.
int interp_bounce_enabled();

// Diagnostic options of the bridge, read once per process.
struct InterpDiagOptions {
    uint8_t read;
    uint8_t trace;           // KESTRUN_INTERP_TRACE
    uint8_t dtrace;          // KESTRUN_INTERP_DTRACE
    uint8_t xce;             // KESTRUN_XCE_TRACE
    uint8_t wlog_state;      // KESTRUN_WLOG_STATE
    uint8_t yield_stack;     // KESTRUN_YIELD_STACK_DIAG
    uint8_t yield_diag;      // KESTRUN_YIELD_DIAG
    uint8_t watch_valid;     // KESTRUN_IBRWATCH parsed
    uint32_t watch_lo, watch_hi;
    int64_t watch_frame;     // KESTRUN_IBRWATCH_FRAME, -1 every frame
    uint32_t wlog_target;    // KESTRUN_WLOG_INTERP_TARGET
    int64_t step_cap;        // KESTRUN_INTERP_STEP_CAP
};

const InterpDiagOptions& interp_diag_options();
// The address whose interpreted runs the write log scopes when
// KESTRUN_WLOG_INTERP_TARGET names none (the game host sets its own;
// 0: none). Takes effect at the next reading of the options.
void interp_set_wlog_default_target(uint32_t pc24);

// Once-per-process print counters of the bridge's diagnostic lines.
struct InterpDiagCounters {
    int low_exec, cop, cap, nlr, watch;
};
extern InterpDiagCounters g_interp_diag_counters;

// Back to the start-up state: no hooks, no lists, options unread, print
// counters 0, no step watch. For tests.
void interp_hooks_reset();
