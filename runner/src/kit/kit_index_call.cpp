#include "kit_index_call.h"

#include "interp/interp_hooks.h"
#include "kit_cycles.h"
#include "recomp_kit.h"

#include <vector>

namespace {

struct IndexSite {
    uint32_t key; // site & $7FFFFF: both bank mirrors
    uint32_t count;
};

struct KitIndexCallState {
    std::vector<IndexSite> sites;
};
KitIndexCallState g_index_calls;

} // namespace

bool kit_index_call_site_add(uint32_t site24, uint32_t count) {
    InterpPreOpcodeHook have = interp_hook_find(site24);
    if (have && have != kit_index_call_preop) return false;
    g_index_calls.sites.push_back({site24 & 0x7FFFFF, count});
    if (!have) interp_add_pre_opcode_hook(site24, kit_index_call_preop);
    return true;
}

void kit_index_call_sites_clear() {
    for (const IndexSite& s : g_index_calls.sites)
        if (interp_hook_find(s.key) == kit_index_call_preop) interp_remove_pre_opcode_hook(s.key);
    g_index_calls.sites.clear();
}

int64_t kit_index_call_preop(RecompCpu* cpu, uint32_t pc24) {
    const uint32_t key = pc24 & 0x7FFFFF;
    for (const IndexSite& s : g_index_calls.sites) {
        if (s.key != key) continue;
        const uint32_t index = static_cast<uint32_t>(cpu->x) >> 1;
        if (index < s.count && !(cpu->x & 1)) break; // the JSR as the console runs it
        const bool call = index < s.count;
        const uint32_t bank = pc24 & 0xFF0000;
        uint16_t target = 0;
        if (call) {
            // An odd X: the call of the index X / 2, through the table word
            // of that index (the operand plus X - 1, both bytes within the
            // bank, read before the pushes as the console reads the word of
            // an even X), not the word that straddles two entries.
            const uint16_t table = kit_rd16_pb(cpu, static_cast<uint16_t>(pc24 + 1));
            target = kit_rd16_pb(cpu, static_cast<uint16_t>(table + (cpu->x & ~1u)));
        }
        // The return address pushed, the JSR's cycles.
        kit_stack_write16(cpu, static_cast<uint16_t>(cpu->s - 1), static_cast<uint16_t>(pc24 + 2));
        kit_charge(cpu, pc24, static_cast<uint32_t>(kit_op_cycles(cpu->flag_m, cpu->flag_x, 0xFC)));
        if (!call) {
            // Dropped again: the step goes on after the JSR.
            interp_redirect_pc(bank | ((pc24 + 3) & 0xFFFF));
            break;
        }
        // The return address stays pushed; the callee runs from its first
        // instruction.
        cpu->s = static_cast<uint16_t>(cpu->s - 2);
        interp_redirect_pc(bank | target);
        break;
    }
    return 0;
}
