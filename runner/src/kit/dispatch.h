// Dispatch table: console address -> translated variant, for transfers whose
// target is known only at run time (rewritten return addresses, indirect JSR,
// targets found by the interpreter). The table is constant data generated from
// the per-bank label registries; the runtime installs it at start-up.
#pragma once

#include "recomp_cpu.h"
#include "recomp_variant.h"

#include <cstdint>

struct RecompTableEntry {
    uint32_t address; // 24-bit console address of the label
    uint32_t reserved;
    RecompVariant variants[4]; // by flag index (M << 1) | X; null where absent
    uint8_t flags;             // 0 in every entry of this game
};

struct RamGuardRecord {
    uint32_t address;
    uint32_t length;
    uint32_t fnv;
};

struct DispatchState {
    const RecompTableEntry* table;
    uint32_t count;
    const RamGuardRecord* guards; // sorted; ends with the sentinel {$FFFFFFFF, 0, 0}
    uint32_t guard_count;
};

extern DispatchState g_dispatch;

// Installs the sorted table (and the guard records, null for the sentinel only).
void recomp_table_install(const RecompTableEntry* table, uint32_t count);
void recomp_guard_install(const RamGuardRecord* guards, uint32_t count);

// Address in banks $00-$3F or $80-$BF: a miss there is retried with bit 23 flipped.
static inline bool recomp_mirrored_bank(uint32_t addr24) { return !(addr24 & 0x400000); }

const RecompTableEntry* recomp_lookup(uint32_t addr24);
RecompVariant recomp_variant_for(RecompCpu* cpu, uint32_t addr24);
int recomp_has_body(RecompCpu* cpu, uint32_t addr24);
uint8_t recomp_table_flags(uint32_t addr24);
int recomp_goto(RecompCpu* cpu, uint32_t target, uint16_t s_value, uint32_t site);
static inline int recomp_goto(RecompCpu* cpu, uint32_t target, uint16_t s_value) {
    return recomp_goto(cpu, target, s_value, 0xFFFFFF);
}
int recomp_jsr(RecompCpu* cpu, uint32_t target, uint32_t site);
int recomp_call(RecompCpu* cpu, uint32_t target, uint32_t site, uint8_t kind, uint32_t* out);
int recomp_call_vector(RecompCpu* cpu, uint32_t target, uint8_t kind);
int ram_guard_check(RecompCpu* cpu, uint32_t addr24);

// Forgets the table, the guards and the guard failure counts. For tests.
void dispatch_reset();
