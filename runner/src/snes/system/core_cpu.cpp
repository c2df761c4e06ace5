/*
 * Keeps a passive register record with its status flags unpacked, one per byte, and converts them
 * to and from the packed P byte.
 */
#include "core_cpu.h"

#include <cstdlib>

#include "util/state_stream.h"

CoreCpuRegs* core_cpu_create() {
    return static_cast<CoreCpuRegs*>(std::calloc(1, sizeof(CoreCpuRegs)));
}

void core_cpu_free(CoreCpuRegs* regs) { std::free(regs); }

void core_cpu_reset(CoreCpuRegs* regs) {
    regs->a = 0;
    regs->x = 0;
    regs->y = 0;
    regs->sp = 0x0100;
    regs->pc = 0;
    regs->d = 0;
    regs->pb = 0;
    regs->db = 0;
    regs->flag_c = 0;
    regs->flag_z = 0;
    regs->flag_v = 0;
    regs->flag_n = 0;
    regs->flag_i = 1;
    regs->flag_d = 0;
    regs->flag_x = 1;
    regs->flag_m = 1;
    regs->flag_e = 1;
}

uint8_t core_cpu_get_p(const CoreCpuRegs* r) {
    return (uint8_t)((r->flag_n << 7) | (r->flag_v << 6) | (r->flag_m << 5) | (r->flag_x << 4) |
                     (r->flag_d << 3) | (r->flag_i << 2) | (r->flag_z << 1) | r->flag_c);
}

void core_cpu_set_p(CoreCpuRegs* r, uint8_t p) {
    r->flag_n = (p >> 7) & 1;
    r->flag_v = (p >> 6) & 1;
    r->flag_m = (p >> 5) & 1;
    r->flag_x = (p >> 4) & 1;
    r->flag_d = (p >> 3) & 1;
    r->flag_i = (p >> 2) & 1;
    r->flag_z = (p >> 1) & 1;
    r->flag_c = p & 1;
    // Must precede the flag_x test, so that emulation mode also truncates X and Y: P $00 with SP
    // $1FF0 gives SP $01F0.
    if (r->flag_e) {
        r->flag_m = 1;
        r->flag_x = 1;
        r->sp = (uint16_t)((r->sp & 0x00FF) | 0x0100);
    }
    if (r->flag_x) {
        r->x &= 0x00FF;
        r->y &= 0x00FF;
    }
}

void core_cpu_save_state(CoreCpuRegs* regs, StateStream* stream) {
    // A load copies raw bytes, without reducing flags to 0 or 1.
    state_transfer(stream, regs, sizeof *regs);
}
