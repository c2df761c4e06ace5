// Shadow call stack of translated routines: one entry per active variant with
// its name, the frame kind through which it was entered and its entry S. It
// turns non-local returns into unwind counts, carries the tail-call handoff
// (pending entry), and feeds the boot and frame watchdogs and the reports.
//
// The depth is a true count: frames past the 64 stored entries are counted but
// neither stored nor popped, so they never overwrite their caller's entry.
#pragma once

#include "call_trace.h"
#include "recomp_cpu.h"

#include <cstdint>
#include <cstdio>

enum : int { kRecompStackCapacity = 64 };

struct RecompStack {
    int depth; // true depth; entries exist for the first kRecompStackCapacity
    const char* names[kRecompStackCapacity];
    uint8_t kinds[kRecompStackCapacity];
    uint16_t entry_s[kRecompStackCapacity];
    const char* current; // current_function_name
    uint8_t pending;     // tail-call handoff
    uint8_t pending_kind;
    uint16_t pending_s;
    int bounce_depth; // nested interpreter bounces
};

extern RecompStack g_recomp_stack;

// The watchdog's countdown to its next look at the clock.
extern int32_t g_recomp_watchdog_countdown;

void recomp_stack_push_over_capacity(const char* name);
void recomp_watchdog_slow();

static inline const char* recomp_current_function_name() { return g_recomp_stack.current; }
static inline void recomp_set_current_function(const char* name) { g_recomp_stack.current = name; }

// Stored entries (0 to 64).
static inline int recomp_stack_depth() {
    int d = g_recomp_stack.depth;
    return d < kRecompStackCapacity ? d : kRecompStackCapacity;
}
// Frames active, past the capacity included.
static inline int recomp_stack_true_depth() { return g_recomp_stack.depth; }

// Returns the true depth after the push.
static inline __attribute__((always_inline)) int recomp_stack_push(const char* name) {
    RecompStack& st = g_recomp_stack;
    int d = st.depth;
    st.current = name;
    if (__builtin_expect(d < kRecompStackCapacity, 1)) {
        uint8_t k = g_cpu.entry_kind;
        st.names[d] = name;
        st.kinds[d] = (k == 2 || k == 3) ? k : 0;
        st.depth = d + 1;
        wlog_scope_push(d, name);
        return d + 1;
    }
    recomp_stack_push_over_capacity(name);
    return d + 1;
}

static inline __attribute__((always_inline)) void recomp_stack_pop() {
    RecompStack& st = g_recomp_stack;
    int d = st.depth;
    if (d > 0) {
        if (d <= kRecompStackCapacity) wlog_scope_pop(d);
        st.depth = --d;
    }
    if (d == 0)
        st.current = "(none)";
    else
        st.current = st.names[(d < kRecompStackCapacity ? d : kRecompStackCapacity) - 1];
}

// Entry S of the frame at the given true depth (no-op past the capacity).
static inline void recomp_stack_set_entry_s_at(int depth, uint16_t s) {
    if (depth > 0 && depth <= kRecompStackCapacity) g_recomp_stack.entry_s[depth - 1] = s;
}
// Entry S of the frame just pushed.
static inline void recomp_stack_set_entry_s(uint16_t s) { recomp_stack_set_entry_s_at(g_recomp_stack.depth, s); }

static inline void recomp_set_pending_entry(uint16_t s, uint8_t kind) {
    g_recomp_stack.pending_s = s;
    g_recomp_stack.pending_kind = kind;
    g_recomp_stack.pending = 1;
}

static inline int recomp_take_pending_entry(uint16_t* s, uint8_t* kind) {
    RecompStack& st = g_recomp_stack;
    if (!st.pending) return 0;
    if (s) *s = st.pending_s;
    if (kind) *kind = st.pending_kind;
    st.pending = 0;
    return 1;
}

int recomp_unwind_depth_for_entry_s(uint16_t s);
int recomp_unwind_depth_for_return_s(uint16_t s);

static inline void bounce_depth_enter() { g_recomp_stack.bounce_depth++; }
static inline void bounce_depth_leave() {
    if (g_recomp_stack.bounce_depth > 0) g_recomp_stack.bounce_depth--;
}
static inline int bounce_depth_active() { return g_recomp_stack.bounce_depth != 0; }

// One tick of the boot or frame watchdog; runs at every block start.
static inline __attribute__((always_inline)) void recomp_watchdog_tick() {
    if (__builtin_expect(--g_recomp_watchdog_countdown <= 0, 0)) recomp_watchdog_slow();
}

// At frame start: frame start time = now, armed, ticks 0, call stack empty,
// no pending entry, no nested bounce, no frame abort. Returns the start time
// in milliseconds.
uint64_t recomp_frame_watchdog_arm();

// The interpreter bridge's repair of an abandoned interpreted handler: records
// the site and restores S = entry S + hrv. Returns 0.
int abandon_balanced(RecompCpu* cpu, uint32_t site, uint16_t entry_s, uint8_t hrv);

void recomp_print_call_stack();
void stack_balance_report(int n);
void stack_balance_json(FILE* out);
void unresolved_abandons_json(FILE* out);
void dispatch_log_json(FILE* out);

// Milliseconds of the process's monotonic clock.
uint64_t recomp_now_ms();
// Replaces the clock (null: the monotonic clock again). For tests.
void recomp_set_clock(uint64_t (*now_ms)());

// Back to the start-up state (stack, handoff, watchdogs, abandon table). For tests.
void recomp_stack_reset();
