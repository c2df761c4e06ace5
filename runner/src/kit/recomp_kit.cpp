#include "kit_runtime.h"

#include "dispatch.h"
#include "interp/interp_bridge.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The labels that answer as stubs (sorted addresses, bank mirrors included).
struct KitStubs {
    std::vector<uint32_t> addrs;
    bool jumps_return = false; // kit_stub_jumps_return
};
KitStubs g_kit_stubs;

// The labels switched off (their bits are set in g_kit_label_off).
struct KitLabelsOff {
    std::vector<uint32_t> addrs;
};
KitLabelsOff g_kit_labels_off;

} // namespace

uint8_t g_kit_label_off[1u << 21];

void kit_label_switch_off(uint32_t addr24) {
    addr24 &= 0xFFFFFF;
    if (kit_label_off(addr24)) return;
    g_kit_label_off[addr24 >> 3] |= static_cast<uint8_t>(1u << (addr24 & 7));
    g_kit_labels_off.addrs.push_back(addr24);
}

void kit_labels_switch_on() {
    for (uint32_t a : g_kit_labels_off.addrs) g_kit_label_off[a >> 3] = 0;
    g_kit_labels_off.addrs.clear();
}

void kit_table_switch_off(RecompTableEntry* rows, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i)
        if (kit_label_off(rows[i].address))
            for (RecompVariant& v : rows[i].variants) v = nullptr;
}

int kit_call_interp(RecompCpu* cpu, uint32_t target24, uint32_t site, uint8_t kind) {
    return interp_call(cpu, target24, site, kind, nullptr);
}

// A jump's hand-off to the interpreter. A stub that tests made return to
// the code that reached it runs to its return on behalf of the frame (the
// form without an anchor); every other target goes as the runtime hands a
// jump over.
int kit_jump_interp(RecompCpu* cpu, uint32_t target24, uint32_t site, uint16_t entry_s, uint8_t kind) {
    if (__builtin_expect(g_kit_stubs.jumps_return, 0) && !bounce_depth_active() && kit_stub_at(target24))
        return interp_call_checked(cpu, target24, site, entry_s, kind);
    return interp_call_auto(cpu, target24, site, entry_s, kind);
}

int kit_jsr_other(RecompCpu* cpu, uint32_t target24, uint32_t site) { return recomp_jsr(cpu, target24, site); }

int kit_interpret_gap(RecompCpu* cpu, const KitFrame& f, uint32_t from24, uint32_t to24, uint8_t widths) {
    const uint8_t kind = static_cast<uint8_t>(f.sk >> 16);
    const uint16_t es = static_cast<uint16_t>(f.sk);
    int back = 0;
    int r = interp_call_until(cpu, from24, from24, es, kind, to24, &back);
    if (!back) return r;
    // The translation goes on only with the widths its code there was made
    // for; else the interpreter goes on from there, as a tail jump hands on.
    if (widths == kKitGapAnyWidths || (!cpu->flag_e && interp_flag_index(cpu) == widths)) return kKitGapHandBack;
    cpu->entry_kind = kind;
    return kit_jump_interp(cpu, to24 & 0xFFFFFF, to24 & 0xFFFFFF, es, kind);
}

void kit_reset() {
    g_kit.call_ret = 0;
    g_kit.call_last = 0;
    g_kit.call_valid = 0;
    g_kit.call_site = 0;
    g_kit.pending_ret_valid = 0;
    g_kit_host_resume.site = 0;
    kit_stub_arm(nullptr, 0);
    g_kit_stubs.jumps_return = false;
}

void kit_stub_arm(const uint32_t* addrs, int count) {
    g_kit_stubs.addrs.clear();
    for (int i = 0; i < count; ++i) {
        uint32_t a = addrs[i] & 0xFFFFFF;
        g_kit_stubs.addrs.push_back(a);
        if (recomp_mirrored_bank(a)) g_kit_stubs.addrs.push_back(a ^ 0x800000);
    }
    std::sort(g_kit_stubs.addrs.begin(), g_kit_stubs.addrs.end());
    g_kit.stubs_armed = count > 0;
    recomp_stack_sync_limits();
}

void kit_stub_jumps_return(bool on) { g_kit_stubs.jumps_return = on; }

bool kit_stub_at(uint32_t addr24) {
    return std::binary_search(g_kit_stubs.addrs.begin(), g_kit_stubs.addrs.end(), addr24 & 0xFFFFFF);
}

// Takes a direct call's hand-over, if one waits: the flag is cleared first
// (no later entry may see it) and the bus is put as the call's pushes left it
// (the call left that to the entry): the last byte written is the return
// word's low byte at S + 1. True when there was a hand-over.
static bool kit_take_handover(RecompCpu* cpu) {
    if (!g_kit.call_valid) return false;
    g_kit.call_valid = 0;
    g_bus_address = static_cast<uint16_t>(cpu->s + 1);
    cpu->open_bus = static_cast<uint8_t>(g_kit.call_ret);
    return true;
}

int kit_forward(RecompCpu* cpu, uint32_t addr24) {
    uint32_t site = g_kit.call_site;
    if (kit_take_handover(cpu)) {
        // The call's site from the address it pushed: a JSR pushes its own
        // address + 2, a JSL its own address + 3.
        uint32_t r = g_kit.call_ret;
        site = (r & 0xFF0000) | static_cast<uint16_t>(r - (cpu->entry_kind == kKindJsl ? 3 : 2));
    }
    // A JSL or JML has already put the label's bank in PB.
    uint32_t target = static_cast<uint32_t>(cpu->pb) << 16 | (addr24 & 0xFFFF);
    uint16_t es;
    uint8_t kind;
    if (recomp_take_pending_entry(&es, &kind)) {
        cpu->entry_kind = kind;
        return kit_jump_interp(cpu, target, site, es, kind);
    }
    return interp_call(cpu, target, site, cpu->entry_kind, nullptr);
}

int kit_entry_stopped(RecompCpu* cpu, int how, uint32_t addr24) {
    if (how == kKitEnterInterpret) return kit_forward(cpu, addr24);
    recomp_stack_pop();
    return lle_yield(cpu, addr24);
}

namespace {

// a lies above b: the 16-bit difference a - b is 1 to $7FFF.
bool above16(uint16_t a, uint16_t b) {
    uint16_t d = static_cast<uint16_t>(a - b);
    return d >= 1 && d <= 0x7FFF;
}

} // namespace

uint32_t kit_block_move_wram(RecompCpu* cpu, uint8_t dst, uint8_t src, int step, uint32_t limit, bool* done) {
    uint8_t* wram = cpu->wram;
    const uint32_t src_base = static_cast<uint32_t>(src & 1) << 16;
    const uint32_t dst_base = static_cast<uint32_t>(dst & 1) << 16;
    const uint16_t mask = cpu->flag_x ? 0x00FF : 0xFFFF;
    uint16_t a = cpu->a, x = cpu->x, y = cpu->y;
    uint16_t last_y;
    uint8_t v;
    uint32_t n = 0;
    bool last;
    do {
        v = wram[src_base | x];
        wram[dst_base | y] = v;
        last_y = y;
        last = a == 0;
        a = static_cast<uint16_t>(a - 1);
        x = static_cast<uint16_t>((x + step) & mask);
        y = static_cast<uint16_t>((y + step) & mask);
        ++n;
    } while (!last && n < limit);
    cpu->a = a;
    cpu->x = x;
    cpu->y = y;
    // The last step's write: the bus address and the byte on the data bus.
    g_bus_address = static_cast<uint32_t>(dst) << 16 | last_y;
    cpu->open_bus = v;
    *done = last;
    return n;
}

uint16_t kit_rd16_split(RecompCpu* cpu, uint32_t ea) {
    const uint8_t lo = kit_rd8(cpu, ea);
    return static_cast<uint16_t>(lo | kit_rd8(cpu, kit_word_high(ea)) << 8);
}

void kit_wr16_split(RecompCpu* cpu, uint32_t ea, uint32_t v) {
    kit_wr8(cpu, ea, v);
    kit_wr8(cpu, kit_word_high(ea), v >> 8);
}

uint16_t kit_stack_read16_slow(RecompCpu* cpu, uint16_t a) {
    uint8_t lo = bus_read8(cpu, 0, a);
    return static_cast<uint16_t>(lo | bus_read8(cpu, 0, static_cast<uint16_t>(a + 1)) << 8);
}

void kit_stack_write16_slow(RecompCpu* cpu, uint16_t a, uint16_t v) {
    bus_write8(cpu, 0, static_cast<uint16_t>(a + 1), static_cast<uint8_t>(v >> 8));
    bus_write8(cpu, 0, a, static_cast<uint8_t>(v));
}

KitEntry kit_enter_slow(RecompCpu* cpu, const char* name, uint32_t addr24) {
    if ((__builtin_expect(g_kit.stubs_armed, 0) && kit_stub_at(addr24)) || __builtin_expect(kit_label_off(addr24), 0))
        return KitEntry{kKitNoReturn, cpu->s, cpu->entry_kind, kKitEnterInterpret};
    bool handed = kit_take_handover(cpu);
    recomp_stack_push(name); // also makes it the current function name
    uint16_t* es_slot = g_recomp_stack.depth <= kRecompStackCapacity
                            ? &g_recomp_stack.entry_s[g_recomp_stack.depth - 1]
                            : &g_recomp_entry_s_spare;
    recomp_trace_function(name);
    tu_trace_enter(cpu, addr24, name);
    KitEntry e{kKitNoReturn, cpu->s, cpu->entry_kind, kKitEnterYield};
    if (lle_yield_due(cpu)) return e;
    e.run = kKitEnterRun;
    bool jumper_ret = false; // the jumper's expected return handed over
    if (recomp_take_pending_entry(&e.entry_s, &e.kind)) {
        cpu->entry_kind = e.kind;
        handed = false; // the frame is the jumper's, not the call's
        jumper_ret = g_kit.pending_ret_valid;
        g_kit.pending_ret_valid = 0;
    }
    *es_slot = e.entry_s;
    uint16_t es = e.entry_s;
    if (handed && es < 0x1FFC) {
        e.ret = g_kit.call_ret;
        g_bus_address = static_cast<uint32_t>(es) + e.kind;
        cpu->open_bus = g_kit.call_last;
        return e;
    }
    // Read from the stack as bus_read8 would.
    if (e.kind != kKindJsr && e.kind != kKindJsl) return e;
    uint16_t word = kit_stack_read16(cpu, static_cast<uint16_t>(es + 1));
    uint8_t bank = e.kind == kKindJsl ? bus_read8(cpu, 0, static_cast<uint16_t>(es + 3)) : cpu->pb;
    // A tail jump's target expects what its jumper expected: bytes the
    // jumper wrote over its return address are a rewritten return.
    e.ret = jumper_ret ? g_kit.pending_ret : static_cast<uint32_t>(bank) << 16 | word;
    return e;
}

int kit_return_far(RecompCpu* cpu, uint32_t ret, uint32_t sk, int k, uint32_t site) {
    uint16_t s0 = cpu->s;
    uint16_t word = kit_stack_read16(cpu, static_cast<uint16_t>(s0 + 1));
    uint8_t bank = k == kKindJsl ? bus_read8(cpu, 0, static_cast<uint16_t>(s0 + 3)) : cpu->pb;
    cpu->s = static_cast<uint16_t>(s0 + k);
    return kit_return_slow(cpu, ret, sk, k, static_cast<uint32_t>(bank) << 16 | word, site);
}

int kit_return_slow(RecompCpu* cpu, uint32_t ret, uint32_t sk, int k, uint32_t pulled, uint32_t site) {
    KitFrame f{0, kit_ret_to_expected(ret), static_cast<uint16_t>(sk), static_cast<uint8_t>(sk >> 16), ret, sk};
    uint32_t actual = kit_ret_to_expected(pulled);
    uint16_t s0 = static_cast<uint16_t>(cpu->s - k);
    // Each rule's condition is tested with this frame still on the call stack;
    // the frame is popped before the rule's action runs.
    uint16_t es = f.entry_s;
    uint16_t s1 = cpu->s;
    uint16_t s_after = static_cast<uint16_t>(es + k);
    bool own = f.kind == k && s0 == es;
    // 1: the frame's own return, rewritten to an address without a body.
    if (own && actual != f.expected && !recomp_has_body(cpu, actual)) {
        recomp_stack_pop();
        return interp_return_to(cpu, actual, site, es);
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
            return interp_return_to(cpu, actual, site, es);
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
    RecompVariant v = kit_label_off(label.addr) ? nullptr : variants[recomp_flag_index(cpu)];
    int r = v ? v(cpu) : interp_bounce(cpu, label.addr);
    if (r) {
        std::fprintf(stderr, "[recomp] non-local-return SKIP_%d leaked past void alias %s\n", r, label.name);
        std::fflush(stderr);
        std::abort();
    }
}
