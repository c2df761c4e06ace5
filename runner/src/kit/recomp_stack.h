// Shadow call stack of translated routines: one entry per active variant with
// its name, the frame kind through which it was entered and its entry S. It
// turns non-local returns into unwind counts, carries the tail-call handoff
// (pending entry), and feeds the boot and frame watchdogs and the reports.
//
// The depth is a true count: frames past the 64 stored entries are counted but
// neither stored nor popped, so they never overwrite their caller's entry.
#pragma once

#include "recomp_cpu.h"

#include <cstdint>
#include <cstdio>

enum : int { kRecompStackCapacity = 64 };

struct RecompStack {
    // What every push and pop touches comes first.
    int depth; // true depth; entries exist for the first kRecompStackCapacity
    // A push at a depth at or above push_limit, and a pop at a depth at or
    // below pop_limit, take the out-of-line path. The limits fold every rare
    // case into the one compare each push and pop makes anyway: a full stack,
    // an empty one, a depth past the capacity, a stale name under the bottom
    // and the call trace's probe and open scope (recomp_stack_sync_limits
    // keeps them current).
    int push_limit;
    int pop_limit;
    int bounce_depth; // nested interpreter bounces
    // The current function name is the name in the top slot: slot 0 while the
    // stack is empty (normally "(none)"; the last name after a frame start
    // emptied the stack), over_name while the depth is past the capacity.
    const char* over_name;
    uint16_t entry_s[kRecompStackCapacity];
    uint8_t kinds[kRecompStackCapacity];
    // The frame at index i has its name in slot i + 1.
    const char* name_slots[kRecompStackCapacity + 1];
};

extern RecompStack g_recomp_stack;
extern const char kRecompNoFunction[]; // "(none)"

// The handoff from a transfer to the variant entry it reaches. A direct call
// from translated code hands its callee the return address it just pushed
// (call_*), so the entry need not read it back; a tail call hands over its
// frame (the pending entry). Side by side, an entry tests both with one load.
struct KitState {
    uint32_t call_ret;      // return address the call pushed, as the stack holds it (bank << 16 | word)
    uint8_t call_last;      // the last byte the entry's read would see (high byte or bank)
    uint8_t call_valid;     // set just before a direct call, taken by the entry
    uint8_t pending;        // pending entry: flag, frame kind, entry S
    uint8_t pending_kind;
    uint16_t pending_s;
    // Tests only: some labels answer as stubs (kit_stub_arm), so every entry
    // takes the out-of-line path, which looks the label up.
    uint8_t stubs_armed;
    // Address of the call or jump instruction of the last transfer to a
    // variant that handed no return address over (a tail jump, a call
    // that pushed through the bus).
    uint32_t call_site;
    // A tail jump from a translated frame hands over the return address that
    // frame expects (as the stack held it at its entry), so that a return
    // address rewritten on the stack before the jump is met at the target's
    // return as a rewritten one, as it is at the jumper's own. Valid with
    // the pending entry it came with; a pending entry without one reads it
    // from the stack.
    uint32_t pending_ret;
    uint8_t pending_ret_valid;
};
extern KitState g_kit;

// The watchdog's countdown to its next look at the clock (never set to 0).
extern uint32_t g_recomp_watchdog_countdown;

// A spare entry-S slot for frames past the capacity (stored, never read).
extern uint16_t g_recomp_entry_s_spare;

uint16_t* recomp_stack_push_slow(const char* name);
void recomp_stack_pop_slow();
// Recomputes the push and pop limits from the depth, the bottom slot's name
// and the call trace's state; called wherever one of them changes outside the
// inline paths.
void recomp_stack_sync_limits();
void recomp_watchdog_slow();

// current_function_name: the name of the last push, or after a pop the name
// of the new top ("(none)" when the pop emptied the stack).
static inline const char* recomp_current_function_name() {
    const RecompStack& st = g_recomp_stack;
    int d = st.depth;
    return d <= kRecompStackCapacity ? st.name_slots[d] : st.over_name;
}

// Stored entries (0 to 64).
static inline int recomp_stack_depth() {
    int d = g_recomp_stack.depth;
    return d < kRecompStackCapacity ? d : kRecompStackCapacity;
}
// Frames active, past the capacity included.
static inline int recomp_stack_true_depth() { return g_recomp_stack.depth; }
// The name of the stored entry at the index (0 = bottom).
static inline const char* recomp_stack_name_at(int index) { return g_recomp_stack.name_slots[index + 1]; }

// Pushes a frame; returns the slot for its entry S (a spare past the capacity).
static inline __attribute__((always_inline)) uint16_t* recomp_stack_push_frame(const char* name) {
    RecompStack& st = g_recomp_stack;
    int d = st.depth;
    if (__builtin_expect(d >= st.push_limit, 0)) return recomp_stack_push_slow(name);
    uint8_t k = g_cpu.entry_kind;
    st.name_slots[d + 1] = name;
    st.kinds[d] = (k == 2 || k == 3) ? k : 0;
    st.depth = d + 1;
    return &st.entry_s[d];
}

// Returns the true depth after the push.
static inline int recomp_stack_push(const char* name) {
    recomp_stack_push_frame(name);
    return g_recomp_stack.depth;
}

static inline __attribute__((always_inline)) void recomp_stack_pop() {
    RecompStack& st = g_recomp_stack;
    int d = st.depth;
    if (__builtin_expect(d <= st.pop_limit, 0)) {
        recomp_stack_pop_slow();
        return;
    }
    st.depth = d - 1;
}

// Entry S of the frame at the given true depth (no-op past the capacity).
static inline void recomp_stack_set_entry_s_at(int depth, uint16_t s) {
    if (depth > 0 && depth <= kRecompStackCapacity) g_recomp_stack.entry_s[depth - 1] = s;
}
// Entry S of the frame just pushed.
static inline void recomp_stack_set_entry_s(uint16_t s) { recomp_stack_set_entry_s_at(g_recomp_stack.depth, s); }

static inline void recomp_set_pending_entry(uint16_t s, uint8_t kind) {
    g_kit.pending_s = s;
    g_kit.pending_kind = kind;
    g_kit.pending = 1;
    g_kit.pending_ret_valid = 0;
}

// The pending entry of a tail jump from a translated frame: its entry S,
// kind and the return address it expects (KitFrame::ret).
static inline void recomp_set_pending_frame(uint16_t s, uint8_t kind, uint32_t ret) {
    g_kit.pending_s = s;
    g_kit.pending_kind = kind;
    g_kit.pending = 1;
    g_kit.pending_ret = ret;
    g_kit.pending_ret_valid = 1;
}

static inline int recomp_take_pending_entry(uint16_t* s, uint8_t* kind) {
    KitState& st = g_kit;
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
    if (__builtin_expect(--g_recomp_watchdog_countdown == 0, 0)) recomp_watchdog_slow();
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
