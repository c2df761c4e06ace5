// Calls from translated routines into the host. A routine whose console code
// the host extends (the widescreen margin proxies around the sprite pass)
// calls kit_host_hook at that point; the host registers its functions at
// start-up with kit_host_hook_set. A hook without a function does nothing,
// so the routines and their tests link no host code.
#pragma once

#include <cstdint>

struct RecompCpu;

enum KitHostHook : uint8_t {
    kHostMarginProxiesInject,
    kHostMarginProxiesRestore,
    // Level x of the tilemap column a column builder or upload is about to
    // use: in A, replaced by the column to use (flags left as they were).
    kHostStreamColumnSelect,
    // End of an actor's main routine in the sprite walk, after a normal
    // return (the transaction kHostPrefetchBegin opened, if any).
    kHostPrefetchEnd,
    kKitHostHookCount
};
typedef void (*KitHostHookFn)(RecompCpu* cpu);

extern KitHostHookFn g_kit_host_hooks[kKitHostHookCount];

// The hook's function with the CPU record, if one is registered.
static inline __attribute__((always_inline)) void kit_host_hook(RecompCpu* cpu, KitHostHook which) {
    if (KitHostHookFn fn = g_kit_host_hooks[which]) fn(cpu);
}

// Calls that pass a value to the host and take one back. Without a function
// the value passed comes back unchanged, which is each call's stock answer
// (the routine passes it).
enum KitHostValue : uint8_t {
    kHostStreamShiftBegin,  // row builders: the camera shift's start; value: 0 main layer, 1 second layer
    kHostStreamShiftEnd,    // row tail: the builder to run again (1 main, 2 second layer), 0 none; passed 0
    kHostStreamShiftActive, // a camera shift is under way (non-zero); passed 0
    kHostStreamBackstep,    // the back-step before a screen of columns; passed the native distance
    kHostStreamColumnCount, // the number of columns of a screen; passed the native count
    // Horizontal window tests of sprites: a left margin or offset from
    // camera x (32, 288), and a window width (320); the host widens them.
    kHostScreenXAdjust,
    kHostScreenXAdjustRight,
    // Visibility tests of the drawing pass: the left bound ($30, $58) and
    // the right edge ($160, $1B0) of the screen-x window.
    kHostXToWide,
    kHostXRightEdge,
    // Sprite walk, before an actor's main routine runs: non-zero when the
    // host opened a transaction that the main routine must complete whole
    // (the routine then holds the yield barrier until kHostPrefetchEnd);
    // passed 0.
    kHostPrefetchBegin,
    // Rope columns: a native screen x in the wide picture; passed x. Their
    // window's right-hand limit is kHostXRightEdge, passed 256.
    kHostXRebase,
    kKitHostValueCount
};
typedef uint16_t (*KitHostValueFn)(RecompCpu* cpu, uint16_t value);

extern KitHostValueFn g_kit_host_values[kKitHostValueCount];

static inline __attribute__((always_inline)) uint16_t kit_host_value(RecompCpu* cpu, KitHostValue which,
                                                                      uint16_t value) {
    if (KitHostValueFn fn = g_kit_host_values[which]) return fn(cpu, value);
    return value;
}

// Calls that combine values of the routine into one (the OAM high-table
// words of the rope columns). Without a function the routine's own result
// (`stock`, what the console code computes) is kept.
enum KitHostCombine : uint8_t {
    kHostWsOamHighMerge,  // a: the entry's size mask, b: the flag word; stock: a
    kHostWsOamHighMerge2, // a: the high-table word, b: the mask, c: the native screen x; stock: a | b
    kKitHostCombineCount
};
typedef uint16_t (*KitHostCombineFn)(RecompCpu* cpu, uint16_t a, uint16_t b, uint16_t c);

extern KitHostCombineFn g_kit_host_combines[kKitHostCombineCount];

// True when the host put a function behind the call.
static inline __attribute__((always_inline)) bool kit_host_combine_set_up(KitHostCombine which) {
    return g_kit_host_combines[which] != nullptr;
}
static inline __attribute__((always_inline)) uint16_t kit_host_combine(RecompCpu* cpu, KitHostCombine which,
                                                                        uint16_t a, uint16_t b, uint16_t c,
                                                                        uint16_t stock) {
    if (KitHostCombineFn fn = g_kit_host_combines[which]) return fn(cpu, a, b, c);
    return stock;
}

// The host's side (never called by routines): sets the function behind a
// hook (null: none), and reads it back so that a test can put it back.
void kit_host_hook_set(KitHostHook which, KitHostHookFn fn);
KitHostHookFn kit_host_hook_get(KitHostHook which);
void kit_host_value_set(KitHostValue which, KitHostValueFn fn);
KitHostValueFn kit_host_value_get(KitHostValue which);
void kit_host_combine_set(KitHostCombine which, KitHostCombineFn fn);
KitHostCombineFn kit_host_combine_get(KitHostCombine which);
