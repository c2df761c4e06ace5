// Terrain cell lookup of handlers 1 and 3: the surface height at pixel
// column DP $98 (0-31) of the cell at index Y of the level map. The cell
// word's tile (bits 0-13) and left-right mirror (bit 14) choose the half
// tile's attribute byte; its shape number (bits 0-5) picks the shape routine
// from the table at $81:84C9, run through the dispatch CODE_818448 with the
// mirrored column's low four bits. Returns A = -1 for cell index 0, a tile
// at or past the limit DP $DB or shape 0; otherwise the shape's height cut
// to 31. Y comes back as passed; DP $94 holds the mirrored column, DP $9A
// the cell word (then the shape routine's address), DP $9C the attribute
// byte with bit 7 toggled by the cell's mirror. Described by its effect: it
// yields only at its entry.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_8180FF_ns {

int done(RecompCpu* cpu, KitFrame& kf_, uint16_t r) {
    kit_lda16(cpu, r);
    KIT_RTS(kf_.entry_addr);
}

KIT_EFFECT_BODY(lookup) {
    // LDA $98; STA $94; LDA [$D3],Y; TYX; STA $9A; BNE (the zero test of Y).
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA5, 0x85, 0xB7, 0xBB, 0x85, 0xD0}));
    uint16_t column = kit_rd16(cpu, kit_dp(cpu, 0x98));
    kit_wr16(cpu, kit_dp(cpu, 0x94), column);
    uint16_t cell = kit_rd16(cpu, kit_dp_ind_long_y(cpu, 0xD3));
    kit_tyx16(cpu);
    kit_wr16(cpu, kit_dp(cpu, 0x9A), cell);
    if (cpu->y == 0) return done(cpu, kf_, 0xFFFF);
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x89, 0xF0, 0xA5, 0x49, 0x85}));
    if (cell & 0x4000) {
        column ^= 0x001F;
        kit_wr16(cpu, kit_dp(cpu, 0x94), column);
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x29, 0xC5, 0xB0}));
    uint16_t tile = cell & 0x3FFF;
    if (tile >= kit_rd16(cpu, kit_dp(cpu, 0xDB))) return done(cpu, kf_, 0xFFFF);
    // Y = 2t, plus 1 for the right half; LDA [$D7],Y.
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x0A, 0xA8, 0xA5, 0x89, 0xF0, 0xC8, 0xB7, 0x89, 0xF0}));
    kit_ldy16(cpu, static_cast<uint16_t>(2 * tile + ((column & 0x0010) ? 1 : 0)));
    uint16_t attr = kit_rd16(cpu, kit_dp_ind_long_y(cpu, 0xD7));
    if (attr & 0x0080) {
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x85, 0xB7}));
        column ^= 0x000F;
        kit_wr16(cpu, kit_dp(cpu, 0x94), column);
        attr = kit_rd16(cpu, kit_dp_ind_long_y(cpu, 0xD7));
    }
    // TXY; BIT $9A (bit 14: the cell's mirror); EOR #$0080; AND #$00FF; STA $9C; AND #$003F; BEQ.
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x9B, 0x24, 0x50, 0x49, 0x29, 0x85, 0x29, 0xF0}));
    kit_txy16(cpu);
    if (kit_rd16(cpu, kit_dp(cpu, 0x9A)) & 0x4000) attr ^= 0x0080;
    attr &= 0x00FF;
    kit_wr16(cpu, kit_dp(cpu, 0x9C), attr);
    uint16_t shape = attr & 0x003F;
    if (shape == 0) return done(cpu, kf_, 0xFFFF);
    // ASL A; TAX; LDA $81:84C9,X; STA $9A; LDA $94; AND #$000F; JSR $8448.
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x0A, 0xAA, 0xBF, 0x85, 0xA5, 0x29, 0x20}));
    kit_ldx16(cpu, static_cast<uint16_t>(2 * shape));
    kit_wr16(cpu, kit_dp(cpu, 0x9A), kit_rd16(cpu, kit_long_x(cpu, 0x8184C9)));
    kit_lda16(cpu, static_cast<uint16_t>(column & 0x000F));
    KIT_JSR(lbl::CODE_818448, 0x818158);
    // CMP #$001F; BMI keep; LDA #$001F.
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xC9, 0x30, 0xA9, 0x60}));
    uint16_t r = cpu->a;
    if (!(static_cast<uint16_t>(r - 31) & 0x8000)) r = 31;
    return done(cpu, kf_, r);
}

} // namespace CODE_8180FF_ns

int CODE_8180FF_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_8180FF_M0X0", 0x8180FF, CODE_8180FF_ns::lookup); }
