#include "recomp_kit.h"

#include <cstdio>
#include <cstdlib>

namespace {

// a lies above b: the 16-bit difference a - b is 1 to $7FFF.
bool above16(uint16_t a, uint16_t b) {
    uint16_t d = static_cast<uint16_t>(a - b);
    return d >= 1 && d <= 0x7FFF;
}

} // namespace

int kit_return_slow(RecompCpu* cpu, KitFrame f, int k, uint16_t s0, uint32_t actual, uint32_t site) {
    // Each rule's condition is tested with this frame still on the call stack;
    // the frame is popped before the rule's action runs.
    uint16_t es = f.entry_s;
    uint16_t s1 = cpu->s;
    uint16_t s_after = static_cast<uint16_t>(es + k);
    bool own = f.kind == k && s0 == es;
    // 1: the frame's own return, rewritten to an address without a body.
    if (own && actual != f.expected && !recomp_has_body(cpu, actual)) {
        recomp_stack_pop();
        return interp_return_to(cpu, actual, site);
    }
    // 2: the ordinary return.
    if (own && actual == f.expected) {
        recomp_stack_pop();
        return 0;
    }
    if (s0 != es) {
        // 3: a return on behalf of an outer frame.
        int n = recomp_unwind_depth_for_entry_s(s0);
        if (n >= 0) {
            tu_trace_exit(3);
            recomp_stack_pop();
            return n;
        }
        if (lle_return_crosses_anchor(s0, s1)) {
            tu_trace_exit(3);
            recomp_stack_pop();
            return lle_yield(cpu, actual);
        }
        bool share = lle_frames_share_anchor_s();
        // 3c, 4, 5: continue in the interpreter.
        if ((above16(s0, es) && share) || (s1 == es && share) ||
            (above16(es, s0) && s1 != es && above16(s1, es))) {
            recomp_stack_pop();
            return interp_return_to(cpu, actual, site);
        }
        // 6
        if (above16(es, s0) && !recomp_has_body(cpu, actual)) {
            recomp_stack_pop();
            return interp_goto(cpu, actual, site, s_after);
        }
    }
    // 7: through the dispatch table.
    tu_trace_exit(3);
    recomp_stack_pop();
    return recomp_goto(cpu, actual, s_after, site);
}

void kit_void_alias(RecompCpu* cpu, const KitLabel& label) {
    RecompVariant variants[4] = {label.v0, label.v1, label.v2, label.v3};
    RecompVariant v = variants[recomp_flag_index(cpu)];
    int r = v ? v(cpu) : interp_bounce(cpu, label.addr);
    if (r) {
        std::fprintf(stderr, "[recomp] non-local-return SKIP_%d leaked past void alias %s\n", r, label.name);
        std::fflush(stderr);
        std::abort();
    }
}
