// Calls from translated routines into the host: the mechanism. The game
// declares its calls (game/host_calls.h): one object per call, carrying the
// console address of its call site and the host's function behind it. A
// routine calls through the object at that point; the host puts its
// functions behind the objects at start-up. A call without a function gives
// the stock answer, so the routines and their tests link no host code, and
// the call costs one load and a branch.
//
// Three kinds:
// - a hook runs the host's function with the CPU record;
// - a value passes a value of the routine and takes the host's answer back
//   (stock: the value passed);
// - a combine makes one value of three of the routine's (stock: the
//   routine's own result, which it passes), and tells whether it is set up,
//   so that a routine reads the extra operands only then.
#pragma once

#include <cstdint>

struct RecompCpu;

typedef void (*KitHostHookFn)(RecompCpu* cpu);
typedef uint16_t (*KitHostValueFn)(RecompCpu* cpu, uint16_t value);
typedef uint16_t (*KitHostCombineFn)(RecompCpu* cpu, uint16_t a, uint16_t b, uint16_t c);

// A host call of each kind: its call site (bank << 16 | address, as the
// listing names it) and the function behind it (null: none). Declared
// `inline constinit KitHostHook name{0x80C9AD};`: set up before any code runs.
struct KitHostHook {
    const uint32_t site;
    KitHostHookFn fn = nullptr;
};
struct KitHostValue {
    const uint32_t site;
    KitHostValueFn fn = nullptr;
};
struct KitHostCombine {
    const uint32_t site;
    KitHostCombineFn fn = nullptr;
};

// The routines' side.
static inline __attribute__((always_inline)) void kit_host_hook(RecompCpu* cpu, const KitHostHook& call) {
    if (KitHostHookFn fn = call.fn) fn(cpu);
}
static inline __attribute__((always_inline)) uint16_t kit_host_value(RecompCpu* cpu, const KitHostValue& call,
                                                                      uint16_t value) {
    if (KitHostValueFn fn = call.fn) return fn(cpu, value);
    return value;
}
// True when the host put a function behind the call.
static inline __attribute__((always_inline)) bool kit_host_combine_set_up(const KitHostCombine& call) {
    return call.fn != nullptr;
}
static inline __attribute__((always_inline)) uint16_t kit_host_combine(RecompCpu* cpu, const KitHostCombine& call,
                                                                        uint16_t a, uint16_t b, uint16_t c,
                                                                        uint16_t stock) {
    if (KitHostCombineFn fn = call.fn) return fn(cpu, a, b, c);
    return stock;
}

// A hook before a block's yield test (a host call on a block's first line)
// runs before the block may yield, so that an interpreter resuming at the
// block sees its effect. The generated block marks its site while its yield
// test runs (kit_host_resume_mark(site), then 0 once past it): after a yield
// the mark stays, and the host's pre-opcode hook of the interpreter at that
// site takes it (kit_host_resume_take) instead of making the call twice.
struct KitHostResume {
    uint32_t site; // canonical console address (bank $80-$BF for the system banks), 0 none
};
inline KitHostResume g_kit_host_resume = {0};

static inline __attribute__((always_inline)) void kit_host_resume_mark(uint32_t site) {
    g_kit_host_resume.site = site;
}
// One address for both system-bank mirrors of the cartridge ($00:C56E and
// $80:C56E).
inline uint32_t kit_host_canonical(uint32_t a24) {
    a24 &= 0xFFFFFF;
    return !(a24 & 0x400000) && (a24 & 0xFFFF) >= 0x8000 ? a24 | 0x800000 : a24;
}
// True (and the mark cleared) when a translated block yielded at the site
// right after making its call there.
inline bool kit_host_resume_take(uint32_t site24) {
    if (!g_kit_host_resume.site || kit_host_canonical(site24) != kit_host_canonical(g_kit_host_resume.site)) return false;
    g_kit_host_resume.site = 0;
    return true;
}

// The host's side (never called by routines): sets the function behind a
// call (null: none), and reads it back so that a test can put it back.
inline void kit_host_hook_set(KitHostHook& call, KitHostHookFn fn) { call.fn = fn; }
inline KitHostHookFn kit_host_hook_get(const KitHostHook& call) { return call.fn; }
inline void kit_host_value_set(KitHostValue& call, KitHostValueFn fn) { call.fn = fn; }
inline KitHostValueFn kit_host_value_get(const KitHostValue& call) { return call.fn; }
inline void kit_host_combine_set(KitHostCombine& call, KitHostCombineFn fn) { call.fn = fn; }
inline KitHostCombineFn kit_host_combine_get(const KitHostCombine& call) { return call.fn; }
