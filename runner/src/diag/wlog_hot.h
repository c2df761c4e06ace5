// The write traces' hot flags: what a bus write and a variant entry test
// inline. The traces themselves are in call_trace.h; translated code sees only
// this part of them.
#pragma once

#include <cstddef>
#include <cstdint>

// The fields the hot paths test. Negative states mean "settings not read yet",
// so the first test takes the slow path, which reads them.
struct WlogHot {
    int scope_depth;     // call-stack index of the open scope, -1 none
    int8_t func_state;   // call-scoped trace: -1 unread, 0 off, 1 on
    uint8_t writes_on;   // a scope is open and may still write lines
    int8_t addr_state;   // address-range trace: -1 unread, 0 off, 1 on
    uint8_t push_probe;  // a push must look at its name: no scope open and the trace not known off
};

extern WlogHot g_wlog_hot;

// Neither trace watches bus writes (no call scope writing lines, the
// address-range trace off): the two side-by-side flags a write tests, as one
// 16-bit load.
static inline __attribute__((always_inline)) bool wlog_writes_quiet() {
    static_assert(offsetof(WlogHot, addr_state) == offsetof(WlogHot, writes_on) + 1);
    uint16_t flags;
    __builtin_memcpy(&flags, reinterpret_cast<const unsigned char*>(&g_wlog_hot) + offsetof(WlogHot, writes_on), 2);
    return flags == 0;
}

void wlog_trace_write(uint8_t bank, uint16_t addr, uint16_t value, int width);
void wlog_addr_trace(uint8_t bank, uint16_t addr, uint16_t value, int width);

// Feeds both traces from a bus write. Forced inline: in a large routine body
// the compiler's inlining budget would otherwise make it a call on every
// write; the traces' own functions run only while one is on.
static inline __attribute__((always_inline)) void wlog_bus_write(uint8_t bank, uint16_t addr, uint16_t value,
                                                                 int width) {
    if (__builtin_expect(g_wlog_hot.writes_on, 0)) wlog_trace_write(bank, addr, value, width);
    if (__builtin_expect(g_wlog_hot.addr_state != 0, 0)) wlog_addr_trace(bank, addr, value, width);
}

// Called at every variant entry; does nothing.
static inline void recomp_trace_function(const char*) {}
