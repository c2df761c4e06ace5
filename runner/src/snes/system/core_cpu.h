// The console's own 65816 register record. The running CPU of translated code
// and of the interpreter is RecompCpu; this record only travels in snapshots
// (their first section), receives the CPU of an imported state bundle and is
// reset with the console.
#pragma once

#include <cstddef>
#include <cstdint>

struct StateStream;

// 24 bytes, stored byte for byte in snapshots.
struct CoreCpuRegs {
    uint16_t a;
    uint16_t x;
    uint16_t y;
    uint16_t sp;
    uint16_t pc;
    uint16_t d;
    uint8_t pb;
    uint8_t db;
    uint8_t flag_c;
    uint8_t flag_z;
    uint8_t flag_v;
    uint8_t flag_n;
    uint8_t flag_i;
    uint8_t flag_d; // decimal
    uint8_t flag_x; // 8-bit index registers
    uint8_t flag_m; // 8-bit accumulator
    uint8_t flag_e; // emulation mode
    uint8_t filler;
};

static_assert(sizeof(CoreCpuRegs) == 24);
static_assert(offsetof(CoreCpuRegs, pb) == 12);
static_assert(offsetof(CoreCpuRegs, db) == 13);
static_assert(offsetof(CoreCpuRegs, flag_c) == 14);
static_assert(offsetof(CoreCpuRegs, flag_e) == 22);

// Zeroed record, or null when memory is exhausted.
CoreCpuRegs* core_cpu_create();
void core_cpu_free(CoreCpuRegs* regs);
// A, X, Y, PC, D, PB, DB 0; SP $0100; I, X, M, E 1; the other flags 0.
void core_cpu_reset(CoreCpuRegs* regs);
// N V M X D I Z C from bit 7 down to bit 0.
uint8_t core_cpu_get_p(const CoreCpuRegs* regs);
// Unpacks the flags; in emulation mode M and X are forced to 1 and SP into
// page 1; with 8-bit index registers the high bytes of X and Y are cleared.
void core_cpu_set_p(CoreCpuRegs* regs, uint8_t p);
// Saves or loads the 24 bytes by the stream's direction.
void core_cpu_save_state(CoreCpuRegs* regs, StateStream* stream);
