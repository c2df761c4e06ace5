// The item collection step of rows 0 to 7 and of rows 8 to 15 (CODE_B8BC1E,
// CODE_B8BC43): one body, at the routine's address B (its calls at B + $07,
// B + $15 and B + $1B) with the row y table it reads (ItemRowYOffsetsLow at
// $BFDE, ItemRowYOffsetsHigh at $BEDE). The two routines' listings are in
// their own files.
//
// precision: effect
#pragma once

#include "recomp_labels.h"

namespace item_collection {

template <uint32_t B, uint16_t Table>
KIT_EFFECT_BODY(body_m0x1) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xDA)); kit_phx8(cpu);  // PHX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x5A)); kit_phy8(cpu);  // PHY
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xC2)); kit_rep(cpu, 0x10);  // REP #$10
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA0)); kit_ldy16(cpu, 0x8787);  // LDY #$8787
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_JSL(lbl::CODE_B58037, B + 0x07);  // JSL $B5:8037
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB0)); if (kit_branch(cpu, e, cpu->flag_c)) goto L_out;  // BCS to the closing SEP
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE2)); kit_sep(cpu, 0x10);  // SEP #$10
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x4B)); kit_phk(cpu);  // PHK
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xAB)); kit_plb(cpu);  // PLB
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x7A)); kit_ply8(cpu);  // PLY
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xFA)); kit_plx8(cpu);  // PLX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xDA)); kit_phx8(cpu);  // PHX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x5A)); kit_phy8(cpu);  // PHY
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x20)); KIT_JSR(lbl::CODE_B8BC68, B + 0x15);  // JSR $BC68
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, Table)));  // LDA Table,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x20)); KIT_JSR(lbl::CODE_B8BC94, B + 0x1B);  // JSR $BC94
L_out:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xE2)); kit_sep(cpu, 0x10);  // SEP #$10
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x7A)); kit_ply8(cpu);  // PLY
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xFA)); kit_plx8(cpu);  // PLX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x60)); KIT_RTS(e);  // RTS
}

template <uint32_t B, uint16_t Table>
KIT_EFFECT_BODY(body_m0x0) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xDA)); kit_phx16(cpu);  // PHX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x5A)); kit_phy16(cpu);  // PHY
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC2)); kit_rep(cpu, 0x10);  // REP #$10
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA0)); kit_ldy16(cpu, 0x8787);  // LDY #$8787
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_JSL(lbl::CODE_B58037, B + 0x07);  // JSL $B5:8037
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB0)); if (kit_branch(cpu, e, cpu->flag_c)) goto L_out;  // BCS to the closing SEP
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE2)); kit_sep(cpu, 0x10);  // SEP #$10
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x4B)); kit_phk(cpu);  // PHK
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xAB)); kit_plb(cpu);  // PLB
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x7A)); kit_ply8(cpu);  // PLY
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xFA)); kit_plx8(cpu);  // PLX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xDA)); kit_phx8(cpu);  // PHX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x5A)); kit_phy8(cpu);  // PHY
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x20)); KIT_JSR(lbl::CODE_B8BC68, B + 0x15);  // JSR $BC68
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, Table)));  // LDA Table,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x20)); KIT_JSR(lbl::CODE_B8BC94, B + 0x1B);  // JSR $BC94
L_out:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xE2)); kit_sep(cpu, 0x10);  // SEP #$10
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x7A)); kit_ply8(cpu);  // PLY
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xFA)); kit_plx8(cpu);  // PLX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace item_collection
