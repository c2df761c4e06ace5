// The common end of the terrain handlers: the surface code composed in
// DP $9C from the attribute byte of the cell that gave the surface (class
// bits from the per-shape table at $81:8409 unless its bit 15 is set and the
// height is 15; bit 5 when the point cell's attribute is $41 or $45), X
// reloaded from $08AB, $0800 in place of a surface y of exactly $01FF (not in
// handler 2), RTL;
// and the no-surface exit (A = $FFC0, DP $9C = 0).
//
// precision: effect
#pragma once

#include "recomp_labels.h"

namespace terrain_surface {

inline uint16_t dp(RecompCpu* cpu, uint8_t off) { return kit_rd16(cpu, kit_dp(cpu, off)); }
inline void set_dp(RecompCpu* cpu, uint8_t off, uint16_t v) { kit_wr16(cpu, kit_dp(cpu, off), v); }

// The surface code from the attribute byte in DP $9C, then the return with
// A = the surface y.
inline int finish(RecompCpu* cpu, KitFrame& kf_, uint16_t surface, bool replace_top = true) {
    kit_charge(cpu, kf_.entry_addr, 60);
    uint16_t code = dp(cpu, 0x9C);
    set_dp(cpu, 0x4C, code);
    uint16_t shape = code & 0x003F;
    code &= 0xFFC0;
    uint16_t w = kit_rd16(cpu, 0x818409u + shape) & 0x801F;
    if (!(w & 0x8000)) code |= w;
    else if (cpu->y != 15) code |= w & 0x001F;
    uint16_t point = dp(cpu, 0x9E) & 0x007F;
    if (point == 0x45 || point == 0x41) code |= 0x0020;
    set_dp(cpu, 0x9C, code);
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08AB)));
    kit_lda16(cpu, replace_top && surface == 0x01FF ? 0x0800 : surface);
    KIT_RTL(kf_.entry_addr);
}

inline int fail(RecompCpu* cpu, KitFrame& kf_) {
    kit_charge(cpu, kf_.entry_addr, 14);
    set_dp(cpu, 0x9C, 0);
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08AB)));
    kit_lda16(cpu, 0xFFC0);
    KIT_RTL(kf_.entry_addr);
}

} // namespace terrain_surface
