// Item collection step for rows 0 to 7 (X = the remaining row bits, Y =
// the column's offset, both kept on the stack): a sprite from the init
// script $B5:8787 in a free extra slot (CODE_B58037, 16-bit index
// registers); when one was free, with 8-bit index registers and DB = $B8
// again, its horizontal placement CODE_B8BC68 and its vertical placement
// CODE_B8BC94 with A = the word of ItemRowYOffsetsLow at $B8:BFDE + X (ROM
// data). X and Y come back as they were, 8 bits wide. RTS.
//
// The M0X0 variant pushes X and Y as words and pulls them as bytes, as the
// console does; the kit's return rules take the mismatched return.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; the three calls sit at the addresses the description
// gives ($B8:BC25, $B8:BC33, $B8:BC39), and the bytes between them are fitted to those addresses. They
// end 2 bytes before the next label, which stay unlisted.
//
// precision: effect
//
//   $B8:BC1E  DA           PHX
//   $B8:BC1F  5A           PHY
//   $B8:BC20  C2 10        REP #$10
//   $B8:BC22  A0 87 87     LDY #$8787
//   $B8:BC25  22 37 80 B5  JSL $B5:8037
//   $B8:BC29  B0 11        BCS $BC3C
//   $B8:BC2B  E2 10        SEP #$10
//   $B8:BC2D  4B           PHK
//   $B8:BC2E  AB           PLB
//   $B8:BC2F  7A           PLY
//   $B8:BC30  FA           PLX
//   $B8:BC31  DA           PHX
//   $B8:BC32  5A           PHY
//   $B8:BC33  20 68 BC     JSR $BC68
//   $B8:BC36  BD DE BF     LDA $BFDE,X
//   $B8:BC39  20 94 BC     JSR $BC94
//   $B8:BC3C  E2 10        SEP #$10
//   $B8:BC3E  7A           PLY
//   $B8:BC3F  FA           PLX
//   $B8:BC40  60           RTS
#include "recomp_labels.h"

namespace CODE_B8BC1E_ns {

KIT_EFFECT_BODY(body_m0x1) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xDA)); kit_phx8(cpu);  // PHX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x5A)); kit_phy8(cpu);  // PHY
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xC2)); kit_rep(cpu, 0x10);  // REP #$10
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA0)); kit_ldy16(cpu, 0x8787);  // LDY #$8787
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_JSL(lbl::CODE_B58037, 0xB8BC25);  // JSL $B5:8037
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB0)); if (kit_branch(cpu, e, cpu->flag_c)) goto L_out;  // BCS $BC3C
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE2)); kit_sep(cpu, 0x10);  // SEP #$10
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x4B)); kit_phk(cpu);  // PHK
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xAB)); kit_plb(cpu);  // PLB
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x7A)); kit_ply8(cpu);  // PLY
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xFA)); kit_plx8(cpu);  // PLX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xDA)); kit_phx8(cpu);  // PHX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x5A)); kit_phy8(cpu);  // PHY
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x20)); KIT_JSR(lbl::CODE_B8BC68, 0xB8BC33);  // JSR $BC68
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0xBFDE)));  // LDA $BFDE,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x20)); KIT_JSR(lbl::CODE_B8BC94, 0xB8BC39);  // JSR $BC94
L_out:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xE2)); kit_sep(cpu, 0x10);  // SEP #$10
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x7A)); kit_ply8(cpu);  // PLY
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xFA)); kit_plx8(cpu);  // PLX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x60)); KIT_RTS(e);  // RTS
}

KIT_EFFECT_BODY(body_m0x0) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xDA)); kit_phx16(cpu);  // PHX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x5A)); kit_phy16(cpu);  // PHY
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC2)); kit_rep(cpu, 0x10);  // REP #$10
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA0)); kit_ldy16(cpu, 0x8787);  // LDY #$8787
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_JSL(lbl::CODE_B58037, 0xB8BC25);  // JSL $B5:8037
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB0)); if (kit_branch(cpu, e, cpu->flag_c)) goto L_out;  // BCS $BC3C
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE2)); kit_sep(cpu, 0x10);  // SEP #$10
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x4B)); kit_phk(cpu);  // PHK
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xAB)); kit_plb(cpu);  // PLB
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x7A)); kit_ply8(cpu);  // PLY
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xFA)); kit_plx8(cpu);  // PLX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xDA)); kit_phx8(cpu);  // PHX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x5A)); kit_phy8(cpu);  // PHY
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x20)); KIT_JSR(lbl::CODE_B8BC68, 0xB8BC33);  // JSR $BC68
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0xBFDE)));  // LDA $BFDE,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x20)); KIT_JSR(lbl::CODE_B8BC94, 0xB8BC39);  // JSR $BC94
L_out:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xE2)); kit_sep(cpu, 0x10);  // SEP #$10
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x7A)); kit_ply8(cpu);  // PLY
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xFA)); kit_plx8(cpu);  // PLX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_B8BC1E_ns

int CODE_B8BC1E_M0X1(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B8BC1E_M0X1", 0xB8BC1E, CODE_B8BC1E_ns::body_m0x1); }

int CODE_B8BC1E_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B8BC1E_M0X0", 0xB8BC1E, CODE_B8BC1E_ns::body_m0x0); }
