// Runtime call tracing: the call-scoped write trace (every bus write made while
// one chosen routine and its callees run) and the address-range write trace.
// Both are switched on by environment variables; with both off a bus write pays
// two flag tests.
#pragma once

#include "wlog_hot.h"

#include <cstdint>

int wlog_function_matches_slow(const char* name);
static inline int wlog_function_matches(const char* name) {
    if (g_wlog_hot.func_state == 0) return 0;
    return wlog_function_matches_slow(name);
}

void wlog_call_begin(const char* name);
void wlog_call_end();
// wlog_bus_write, which feeds both traces from a bus write, and the hot flags
// are in wlog_hot.h.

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

// Forgets the settings and closes the files. For tests.
void call_trace_reset();
