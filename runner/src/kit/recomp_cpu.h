// The CPU record of translated code. One global instance; every translated
// routine works on it. Field order and sizes are fixed: snapshots store the
// record byte for byte (56 bytes, the WRAM pointer at offset 24 stored as 0).
#pragma once

#include <cstddef>
#include <cstdint>

struct RecompCpu {
    uint16_t a;          // with M set only the low byte is the operand
    uint16_t x;
    uint16_t y;
    uint16_t s;          // stack in bank $00
    uint16_t d;          // direct page
    uint8_t db;          // data bank
    uint8_t pb;          // program bank
    uint8_t entry_kind;  // 2 after JSR, 3 after JSL, 0 otherwise
    uint8_t p;           // packed status: C Z I D X M V N from bit 0
    uint8_t flag_m;
    uint8_t flag_x;
    uint8_t flag_e;
    uint8_t flag_n;
    uint8_t flag_v;
    uint8_t flag_z;
    uint8_t flag_c;
    uint8_t flag_i;
    uint8_t flag_d;
    uint8_t open_bus;    // last byte seen on the data bus
    uint8_t* wram;       // the 128 KB WRAM array
    uint64_t cycles;            // CPU cycles executed
    uint64_t master_clock;      // master clocks elapsed (1364 per line, 262 lines)
    uint64_t prev_master_clock; // master_clock at the start of the current block
};

static_assert(offsetof(RecompCpu, a) == 0);
static_assert(offsetof(RecompCpu, x) == 2);
static_assert(offsetof(RecompCpu, y) == 4);
static_assert(offsetof(RecompCpu, s) == 6);
static_assert(offsetof(RecompCpu, d) == 8);
static_assert(offsetof(RecompCpu, db) == 10);
static_assert(offsetof(RecompCpu, pb) == 11);
static_assert(offsetof(RecompCpu, entry_kind) == 12);
static_assert(offsetof(RecompCpu, p) == 13);
static_assert(offsetof(RecompCpu, flag_m) == 14);
static_assert(offsetof(RecompCpu, flag_d) == 22);
static_assert(offsetof(RecompCpu, open_bus) == 23);
static_assert(offsetof(RecompCpu, wram) == 24);
static_assert(offsetof(RecompCpu, cycles) == 32);
static_assert(offsetof(RecompCpu, master_clock) == 40);
static_assert(offsetof(RecompCpu, prev_master_clock) == 48);
static_assert(sizeof(RecompCpu) == 56);

// Status bits of the packed P byte.
enum : uint8_t {
    kFlagC = 0x01,
    kFlagZ = 0x02,
    kFlagI = 0x04,
    kFlagD = 0x08,
    kFlagX = 0x10,
    kFlagM = 0x20,
    kFlagV = 0x40,
    kFlagN = 0x80,
};

// Power-on values: S $01FF, P $34 with M, X, E and I set, everything else 0.
void cpu_state_init(RecompCpu* cpu, uint8_t* wram);

// The single global record of translated code.
extern RecompCpu g_cpu;
