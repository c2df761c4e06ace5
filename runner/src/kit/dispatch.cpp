/*
 * Finds the translated body for a console address and the CPU's current M and X widths, and runs
 * it or hands the target to the interpreter bridge. Jumps and calls go through resolve, which
 * tries the exact address and then the mirrored bank. Code in banks $7E/$7F must also pass
 * ram_guard_check, which compares live WRAM with a recorded hash. The installed tables and the
 * failure counts are global, and both tables must be sorted by address because they are searched
 * by halving.
 */
#include "dispatch.h"

#include "bus.h"
#include "interp/interp_bridge.h"

#include <cstdio>

namespace {

// No 24-bit address equals $FFFFFFFF, so with only this record installed every WRAM body is
// refused.
const RamGuardRecord kGuardSentinel[] = {{0xFFFFFFFFu, 0, 0}};

struct GuardFailures {
    uint32_t address[32];
    uint64_t count[32];
    int used;
};

GuardFailures g_guard_failures;

// Returns how often this address has failed, this time included. Once 32 addresses are held, any
// further one adds to the count in slot 0.
uint64_t note_guard_failure(uint32_t addr) {
    GuardFailures& f = g_guard_failures;
    for (int i = 0; i < f.used; ++i)
        if (f.address[i] == addr) return ++f.count[i];
    if (f.used < 32) {
        f.address[f.used] = addr;
        f.count[f.used] = 1;
        return f.count[f.used++];
    }
    return ++f.count[0];
}

// Variant of the exact entry (RAM guard applied to banks $7E/$7F), or null.
RecompVariant variant_at(RecompCpu* cpu, uint32_t addr, const RecompTableEntry** entry_out) {
    // The entry is reported even when the variant is null or the guard refuses it, so a caller can
    // tell a known label from an unknown address.
    const RecompTableEntry* e = recomp_lookup(addr);
    if (entry_out) *entry_out = e;
    if (!e) return nullptr;
    // M = 1 and X = 0 give index 2.
    RecompVariant v = e->variants[recomp_flag_index(cpu)];
    if (v && ((addr >> 16) & 0xFE) == 0x7E && ram_guard_check(cpu, addr)) return nullptr;
    return v;
}

// The variant for the address or, in mirrored banks, its mirror; tells whether
// any entry exists.
RecompVariant resolve(RecompCpu* cpu, uint32_t addr, bool* has_entry) {
    const RecompTableEntry* e = nullptr;
    RecompVariant v = variant_at(cpu, addr, &e);
    bool entry = e != nullptr;
    // $008000 is retried as $808000 and the reverse. Banks $7E/$7F have bit 22 set and never get
    // here, so the mirror needs no RAM guard.
    if (!v && recomp_mirrored_bank(addr)) {
        const RecompTableEntry* m = recomp_lookup(addr ^ 0x800000);
        if (m) {
            entry = true;
            v = m->variants[recomp_flag_index(cpu)];
        }
    }
    if (has_entry) *has_entry = entry;
    return v;
}

} // namespace

DispatchState g_dispatch = {nullptr, 0, kGuardSentinel, 1};

void recomp_table_install(const RecompTableEntry* table, uint32_t count) {
    g_dispatch.table = table;
    // A null table forces the count to 0, so the lookup never reads through it.
    g_dispatch.count = table ? count : 0;
}

void recomp_guard_install(const RamGuardRecord* guards, uint32_t count) {
    g_dispatch.guards = guards ? guards : kGuardSentinel;
    g_dispatch.guard_count = guards ? count : 1;
}

const RecompTableEntry* recomp_lookup(uint32_t addr24) {
    const RecompTableEntry* t = g_dispatch.table;
    uint32_t lo = 0, hi = g_dispatch.count;
    while (lo < hi) {
        uint32_t mid = lo + (hi - lo) / 2;
        uint32_t a = t[mid].address;
        if (a == addr24) return &t[mid];
        if (a < addr24)
            lo = mid + 1;
        else
            hi = mid;
    }
    return nullptr;
}

// Unlike recomp_has_body, this ignores the mirrored bank.
RecompVariant recomp_variant_for(RecompCpu* cpu, uint32_t addr24) {
    return variant_at(cpu, addr24 & 0xFFFFFF, nullptr);
}

// For a WRAM address this runs the guard, so a mismatch is counted and may be logged.
int recomp_has_body(RecompCpu* cpu, uint32_t addr24) {
    return resolve(cpu, addr24 & 0xFFFFFF, nullptr) != nullptr;
}

uint8_t recomp_table_flags(uint32_t addr24) {
    addr24 &= 0xFFFFFF;
    const RecompTableEntry* e = recomp_lookup(addr24);
    if (!e && recomp_mirrored_bank(addr24)) e = recomp_lookup(addr24 ^ 0x800000);
    return e ? e->flags : 0;
}

int recomp_goto(RecompCpu* cpu, uint32_t target, uint16_t s_value, uint32_t site) {
    target &= 0xFFFFFF;
    bool entry = false;
    RecompVariant v = resolve(cpu, target, &entry);
    cpu->pb = static_cast<uint8_t>(target >> 16);
    if (v) {
        cpu->entry_kind = 0;
        return v(cpu);
    }
    // The label is known but has no usable body for these widths, or its WRAM bytes changed, so
    // the interpreter takes over.
    if (entry) {
        cpu->entry_kind = 0;
        return interp_goto(cpu, target, site, s_value);
    }
    // No label starts here: the frame ends as if it had returned.
    cpu->s = s_value;
    return 0;
}

int recomp_jsr(RecompCpu* cpu, uint32_t target, uint32_t site) {
    target &= 0xFFFFFF;
    // The pushed address is that of the last byte of the three-byte JSR, high byte first: a site
    // of $008123 pushes $81, then $25.
    uint16_t ret = static_cast<uint16_t>(site + 2);
    bus_write8(cpu, 0, cpu->s, static_cast<uint8_t>(ret >> 8));
    cpu->s = static_cast<uint16_t>(cpu->s - 1);
    bus_write8(cpu, 0, cpu->s, static_cast<uint8_t>(ret));
    cpu->s = static_cast<uint16_t>(cpu->s - 1);
    RecompVariant v = resolve(cpu, target, nullptr);
    if (!v) return interp_call(cpu, target, site, 2, nullptr);
    cpu->entry_kind = 2;
    return v(cpu);
}

// Pushes nothing: the return address of `kind` bytes must already be on the stack. Only the
// interpreter path receives `out`.
int recomp_call(RecompCpu* cpu, uint32_t target, uint32_t site, uint8_t kind, uint32_t* out) {
    target &= 0xFFFFFF;
    RecompVariant v = resolve(cpu, target, nullptr);
    if (!v) return interp_call(cpu, target, site, kind, out);
    cpu->entry_kind = kind;
    return v(cpu);
}

int recomp_call_vector(RecompCpu* cpu, uint32_t target, uint8_t kind) {
    RecompVariant v = resolve(cpu, target & 0xFFFFFF, nullptr);
    // Without a body the call returns 0 and the interpreter is not started.
    if (!v) return 0;
    cpu->entry_kind = kind;
    return v(cpu);
}

// Returns 0 if the body may run and 1 if it must not. Addresses outside $7E/$7F pass at once.
int ram_guard_check(RecompCpu* cpu, uint32_t addr24) {
    addr24 &= 0xFFFFFF;
    if (((addr24 >> 16) & 0xFE) != 0x7E) return 0;
    const RamGuardRecord* g = g_dispatch.guards;
    uint32_t lo = 0, hi = g_dispatch.guard_count;
    const RamGuardRecord* rec = nullptr;
    while (lo < hi) {
        uint32_t mid = lo + (hi - lo) / 2;
        if (g[mid].address == addr24) {
            rec = &g[mid];
            break;
        }
        if (g[mid].address < addr24)
            lo = mid + 1;
        else
            hi = mid;
    }
    uint32_t digest = 0;
    if (rec) {
        // FNV-1a over the live bytes; the 16-bit address wraps within the bank.
        digest = 0x811C9DC5u;
        uint8_t bank = static_cast<uint8_t>(addr24 >> 16);
        for (uint32_t i = 0; i < rec->length; ++i) {
            digest ^= bus_read8(cpu, bank, static_cast<uint16_t>(addr24 + i));
            digest *= 0x01000193u;
        }
        if (digest == rec->fnv) return 0;
    }
    uint64_t n = note_guard_failure(addr24);
    // Logs only when the count is a power of two (1, 2, 4, 8), so a body that keeps failing does
    // not flood stderr.
    if (n & (n - 1)) return 1;
    if (rec)
        std::fprintf(stderr,
                     "[ram-guard] $%06X live WRAM bytes no longer match the recompiled snapshot (expected FNV "
                     "%08X, got %08X); running interpreter floor [x%llu]\n",
                     addr24, rec->fnv, digest, static_cast<unsigned long long>(n));
    else
        std::fprintf(stderr,
                     "[ram-guard] $%06X has an AOT body but no guard record; refusing to bounce, running "
                     "interpreter floor [x%llu]\n",
                     addr24, static_cast<unsigned long long>(n));
    std::fflush(stderr);
    return 1;
}

void dispatch_reset() {
    g_dispatch = DispatchState{nullptr, 0, kGuardSentinel, 1};
    g_guard_failures = GuardFailures{};
}
