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
    kKitHostHookCount
};
typedef void (*KitHostHookFn)(RecompCpu* cpu);

extern KitHostHookFn g_kit_host_hooks[kKitHostHookCount];

// The hook's function with the CPU record, if one is registered.
static inline __attribute__((always_inline)) void kit_host_hook(RecompCpu* cpu, KitHostHook which) {
    if (KitHostHookFn fn = g_kit_host_hooks[which]) fn(cpu);
}

// The host's side (never called by routines): sets the function behind a
// hook (null: none), and reads it back so that a test can put it back.
void kit_host_hook_set(KitHostHook which, KitHostHookFn fn);
KitHostHookFn kit_host_hook_get(KitHostHook which);
