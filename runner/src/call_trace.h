// Runtime call tracing: the call-scoped write trace (every bus write made while
// one chosen routine and its callees run) and the address-range write trace.
// Both are switched on by environment variables; with both off a bus write pays
// two flag tests.
#pragma once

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

int wlog_function_matches_slow(const char* name);
static inline int wlog_function_matches(const char* name) {
    if (g_wlog_hot.func_state == 0) return 0;
    return wlog_function_matches_slow(name);
}

void wlog_call_begin(const char* name);
void wlog_call_end();
void wlog_trace_write(uint8_t bank, uint16_t addr, uint16_t value, int width);
void wlog_addr_trace(uint8_t bank, uint16_t addr, uint16_t value, int width);

// Feeds both traces from a bus write.
static inline void wlog_bus_write(uint8_t bank, uint16_t addr, uint16_t value, int width) {
    if (g_wlog_hot.writes_on) wlog_trace_write(bank, addr, value, width);
    if (g_wlog_hot.addr_state != 0) wlog_addr_trace(bank, addr, value, width);
}

// Called by the call stack: open a scope at a push, close it at the pop that
// leaves the scope's frame.
void wlog_scope_push_slow(int index, const char* name);
static inline void wlog_scope_push(int index, const char* name) {
    if (__builtin_expect(g_wlog_hot.push_probe, 0)) wlog_scope_push_slow(index, name);
}
void wlog_scope_pop_slow();
static inline void wlog_scope_pop(int depth_before) {
    if (__builtin_expect(depth_before == g_wlog_hot.scope_depth + 1, 0)) wlog_scope_pop_slow();
}

// The 24-bit address the interpreter bridge executed last, printed by the
// address-range trace's state columns.
void wlog_set_interp_pc(uint32_t pc24);

// Called at every variant entry; does nothing.
static inline void recomp_trace_function(const char*) {}

// Forgets the settings and closes the files. For tests.
void call_trace_reset();
