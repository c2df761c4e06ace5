// Starts the selected song SelectedSongNumber ($1B3F) unless it is song 10:
// CODE_BCAD3E, then CODE_B99036 with the song number, the word at dp $06 (the
// sound memory past the song's samples) stored in the song table at $0110 + 2
// x song, and NMITIMEN ($4200) = $81 again. RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $BC:AD53  20 3E AD     JSR $AD3E
//   $BC:AD56  AD 3F 1B     LDA $1B3F
//   $BC:AD59  C9 0A 00     CMP #$000A
//   $BC:AD5C  F0 17        BEQ $AD75
//   $BC:AD5E  22 36 90 B9  JSL $B9:9036
//   $BC:AD62  AD 3F 1B     LDA $1B3F
//   $BC:AD65  0A           ASL A
//   $BC:AD66  AA           TAX
//   $BC:AD67  A5 06        LDA $06
//   $BC:AD69  9D 10 01     STA $0110,X
//   $BC:AD6C  E2 20        SEP #$20
//   $BC:AD6E  A9 81        LDA #$81
//   $BC:AD70  8D 00 42     STA $4200
//   $BC:AD73  C2 20        REP #$20
//   $BC:AD75  60           RTS
#include "recomp_labels.h"

namespace CODE_BCAD53_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_BCAD3E);  // JSR $AD3E
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B3F)));  // LDA $1B3F
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC9)); kit_cmp16(cpu, 0x000A);  // CMP #$000A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_done;  // BEQ $AD75
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::CODE_B99036);  // JSL $B9:9036
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B3F)));  // LDA $1B3F
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x0A)); kit_asl_a16(cpu);  // ASL A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAA)); kit_tax16(cpu);  // TAX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA5)); kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x06)));  // LDA $06
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x0110), cpu->a);  // STA $0110,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE2)); kit_sep(cpu, 0x20);  // SEP #$20
    kit_charge(cpu, e, kit_op_cycles(kW8, kW16, 0xA9)); kit_lda8(cpu, 0x0081);  // LDA #$81
    kit_charge(cpu, e, kit_op_cycles(kW8, kW16, 0x8D)); kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a);  // STA $4200
    kit_charge(cpu, e, kit_op_cycles(kW8, kW16, 0xC2)); kit_rep(cpu, 0x20);  // REP #$20
L_done:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCAD53_ns

int CODE_BCAD53_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCAD53_M0X0", 0xBCAD53, CODE_BCAD53_ns::body); }
