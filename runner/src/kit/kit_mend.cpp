#include "kit_mend.h"

#include "interp/interp_hooks.h"

#include <cstring>
#include <vector>

namespace {

struct MendSite {
    uint32_t key;    // site & $7FFFFF: both bank mirrors
    uint32_t target; // target address within the bank
    const KitMend* mend;
};

struct KitMendState {
    const KitMend* list = nullptr; // every mend, made before main
    std::vector<MendSite> sites;   // the sites registered for interpreted code
};

// Made on first use: the mends register themselves from other libraries'
// static objects, whose order is not known.
KitMendState& mend_state() {
    static KitMendState s;
    return s;
}

} // namespace

KitMendEntry::KitMendEntry(KitMend* m) {
    m->next = mend_state().list;
    mend_state().list = m;
}

const KitMend* kit_mend_named(const char* name) {
    for (const KitMend* m = mend_state().list; m; m = m->next)
        if (std::strcmp(m->name, name) == 0) return m;
    return nullptr;
}

bool kit_mend_site_add(uint32_t site24, uint32_t target24, const KitMend* m) {
    if (!m) return false;
    InterpPreOpcodeHook have = interp_hook_find(site24);
    if (have && have != kit_mend_preop) return false;
    mend_state().sites.push_back({site24 & 0x7FFFFF, target24 & 0xFFFF, m});
    if (!have) interp_add_pre_opcode_hook(site24, kit_mend_preop);
    return true;
}

void kit_mend_sites_clear() {
    KitMendState& g = mend_state();
    for (const MendSite& s : g.sites)
        if (interp_hook_find(s.key) == kit_mend_preop) interp_remove_pre_opcode_hook(s.key);
    g.sites.clear();
}

int64_t kit_mend_preop(RecompCpu* cpu, uint32_t pc24) {
    const uint32_t key = pc24 & 0x7FFFFF;
    for (const MendSite& s : mend_state().sites) {
        if (s.key != key || !s.mend->test(cpu)) continue;
        interp_redirect_pc((pc24 & 0xFF0000) | s.target);
        break;
    }
    return 0;
}
