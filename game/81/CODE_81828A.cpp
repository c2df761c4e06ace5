// Terrain cell lookup of handler 2: as CODE_8180FF (the cell word's tile
// and mirror choose the half tile's attribute byte; the shape routine runs
// through the dispatch CODE_818448 with the mirrored column's low four
// bits), but the shape routine comes from the table at $81:844B, a shape
// number with bit 5 set is inverted top to bottom (the answer is 31 minus
// the routine's height, 31 for heights of 0 and below), and every stop
// without a shape (cell index 0, a tile at or past DP $DB, shape 0) clears
// DP $9C and returns -1. Y comes back as passed. Described by its effect:
// it yields only at its entry; the dispatch is called from the upright
// path's call site $81:82E8 or the inverted path's $81:8307.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_81828A_ns {

int no_shape(RecompCpu* cpu, KitFrame& kf_) {
    kit_charge(cpu, kf_.entry_addr, 12);
    kit_wr16(cpu, kit_dp(cpu, 0x9C), 0);
    kit_lda16(cpu, 0xFFFF);
    KIT_RTS(kf_.entry_addr);
}

KIT_EFFECT_BODY(lookup) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA5, 0x85, 0xB7, 0xBB, 0x85, 0xD0}));
    uint16_t column = kit_rd16(cpu, kit_dp(cpu, 0x98));
    kit_wr16(cpu, kit_dp(cpu, 0x94), column);
    uint16_t cell = kit_rd16(cpu, kit_dp_ind_long_y(cpu, 0xD3));
    kit_tyx16(cpu);
    kit_wr16(cpu, kit_dp(cpu, 0x9A), cell);
    if (cpu->y == 0) return no_shape(cpu, kf_);
    kit_charge(cpu, kf_.entry_addr, 40);
    if (cell & 0x4000) {
        column ^= 0x001F;
        kit_wr16(cpu, kit_dp(cpu, 0x94), column);
    }
    uint16_t tile = cell & 0x3FFF;
    if (tile >= kit_rd16(cpu, kit_dp(cpu, 0xDB))) return no_shape(cpu, kf_);
    kit_charge(cpu, kf_.entry_addr, 40);
    kit_ldy16(cpu, static_cast<uint16_t>(2 * tile + ((column & 0x0010) ? 1 : 0)));
    uint16_t attr = kit_rd16(cpu, kit_dp_ind_long_y(cpu, 0xD7));
    if (attr & 0x0080) {
        column ^= 0x000F;
        kit_wr16(cpu, kit_dp(cpu, 0x94), column);
        attr = kit_rd16(cpu, kit_dp_ind_long_y(cpu, 0xD7));
    }
    kit_txy16(cpu);
    if (kit_rd16(cpu, kit_dp(cpu, 0x9A)) & 0x4000) attr ^= 0x0080;
    attr &= 0x00FF;
    kit_wr16(cpu, kit_dp(cpu, 0x9C), attr);
    uint16_t shape = attr & 0x003F;
    if (shape == 0) return no_shape(cpu, kf_);
    kit_charge(cpu, kf_.entry_addr, 40);
    kit_ldx16(cpu, static_cast<uint16_t>(2 * shape));
    kit_wr16(cpu, kit_dp(cpu, 0x9A), kit_rd16(cpu, kit_long_x(cpu, 0x81844B)));
    kit_lda16(cpu, static_cast<uint16_t>(column & 0x000F));
    uint16_t r;
    if (!(shape & 0x20)) {
        KIT_JSR(lbl::CODE_818448, 0x8182E8);
        r = cpu->a;
        if (!(static_cast<uint16_t>(r - 31) & 0x8000)) r = 31;
    } else {
        KIT_JSR(lbl::CODE_818448, 0x818307);
        r = static_cast<uint16_t>(31 - cpu->a);
        if (!(static_cast<uint16_t>(r - 31) & 0x8000)) r = 31;
    }
    kit_charge(cpu, kf_.entry_addr, 12);
    kit_lda16(cpu, r);
    KIT_RTS(kf_.entry_addr);
}

} // namespace CODE_81828A_ns

int CODE_81828A_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_81828A_M0X0", 0x81828A, CODE_81828A_ns::lookup); }
