// Bus callbacks of the interpreter bridge: every memory access of code that
// the bridge interprets passes through these on its way to the bus of
// translated code. On the way they measure the console's bus time of the
// instruction's accesses, count writes and reads of volatile hardware
// registers (so the scheduler can tell a waiting loop from progress) and keep
// the APU in step before the CPU touches its ports. Between port accesses the
// APU is fed in batches by bridge_apu_flush.
#pragma once

#include "io_routing.h"
#include "recomp_cpu.h"

#include <cstdint>

struct BridgeVolatileSlot {
    uint8_t valid;
    uint8_t last;
    uint32_t address;
};

// The access accounting of one step packs the access count (bits 20 up) and
// the access clocks (bits 0-19) into one word, so counting an access is one
// addition. An instruction makes a handful of accesses of at most 12 clocks
// each, far from either limit.
enum : uint32_t { kBridgeAccessOne = 1u << 20, kBridgeAccessClockMask = kBridgeAccessOne - 1 };

struct BridgeBusState {
    // Access accounting of the current interpreter step (count and clocks).
    uint32_t access_acc;
    // Progress counters.
    uint64_t write_count;      // writes through the bridge
    uint64_t volatile_reads;   // reads touching a volatile address
    uint64_t volatile_changes; // volatile reads that saw a new byte
    BridgeVolatileSlot cache[64];
    // Master clocks of interpreted steps not yet handed to the APU.
    uint64_t apu_pending_clocks;
    // Options, read once (-1 = not read yet).
    int64_t flush_threshold;
    int8_t port_diag;
    // Once-per-process print counters of the APU-port diagnostic.
    int diag_writes;
    int diag_wordwrites;
    int diag_reads;
    uint16_t last_printed_2140;
};

extern BridgeBusState g_bridge_bus;

// Address classes (system banks: $00-$3F and $80-$BF).
static inline bool bridge_system_bank(uint32_t addr24) { return !(addr24 & 0x400000); }
static inline bool bridge_is_apu_port(uint32_t addr24) {
    uint16_t o = static_cast<uint16_t>(addr24);
    return bridge_system_bank(addr24) && o >= 0x2140 && o <= 0x217F;
}
static inline bool bridge_is_volatile(uint32_t addr24) {
    if (!bridge_system_bank(addr24)) return false;
    uint16_t o = static_cast<uint16_t>(addr24);
    return (o >= 0x2134 && o <= 0x217F) || (o >= 0x3000 && o <= 0x32FF) || o == 0x4016 || o == 0x4017 ||
           o == 0x4212;
}
static inline bool bridge_is_io_pair(uint32_t low, uint32_t high) {
    uint16_t o = static_cast<uint16_t>(low);
    return high == ((low + 1) & 0xFFFFFF) && bridge_system_bank(low) && o >= 0x2000 && o <= 0x5FFE;
}

// Master clocks of one access at the address (the console's memory timing).
static inline uint32_t bridge_access_clocks(uint32_t addr24) {
    uint8_t bank = static_cast<uint8_t>(addr24 >> 16);
    uint16_t o = static_cast<uint16_t>(addr24);
    if (bank & 0x40) return (bank & 0x80) && recomp_fastrom() ? 6 : 8; // $40-$7F, $C0-$FF
    if (o >= 0x8000) return (bank & 0x80) && recomp_fastrom() ? 6 : 8;
    if (o < 0x2000) return 8;
    if (o < 0x4000) return 6;
    if (o < 0x4200) return 12;
    if (o < 0x6000) return 6;
    return 8;
}

// Counts one access. The totals only mean something between
// bridge_accounting_start and the bridge's reading of them: the bridge zeroes
// them at the start of every interpreter step and reads them at its end, and
// nothing else calls the callbacks during a step.
static inline void bridge_count_access(uint32_t addr24) {
    g_bridge_bus.access_acc += kBridgeAccessOne | bridge_access_clocks(addr24);
}

// The interpreter's callbacks; user is the RecompCpu.
uint8_t bridge_read8(void* user, uint32_t addr24);
void bridge_write8(void* user, uint32_t addr24, uint8_t value);
int bridge_read16(void* user, uint32_t low, uint32_t high, uint16_t* out);
int bridge_write16(void* user, uint32_t low, uint32_t high, uint16_t value, int high_first);

// Accounting around one interpreter step: zeroed before it, read after it.
static inline void bridge_accounting_start() { g_bridge_bus.access_acc = 0; }
static inline uint32_t bridge_access_count() { return g_bridge_bus.access_acc >> 20; }
static inline uint32_t bridge_access_clock_total() { return g_bridge_bus.access_acc & kBridgeAccessClockMask; }

// Hands the pending master clocks to the APU (credit and catch-up).
void bridge_apu_flush(RecompCpu* cpu);
// KESTRUN_LLE_APU_FLUSH_THRESH, read once: absent or empty 4096; negative 0.
uint64_t bridge_apu_flush_threshold();

// Back to the start-up state (counters, cache, pending clocks, options).
void bridge_bus_reset();
