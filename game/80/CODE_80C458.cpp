// Tracking camera, vertical target: $1AF3 = the hero's downward y (YReference
// DP $4A - $0BC1,X with X = DP $82), then pixel word $1A50 = that minus 120
// with the first subtraction's borrow (minus 121 when it borrowed), top byte
// $1A52 its sign extension; the fraction byte $1A4F is not written. Returns
// with X = DP $82.
//
// Bytes reconstructed from the routine's steps; they meet CODE_80C47B.
// free bytes: $80:C469-$C47A the sign extension as the step gives it, a store for each sign (XBA, AND
// #$00FF, STA or XBA, ORA #$FF00, STA), each followed by an RTS of its own, not one store
// after a BRA: the next label's address needs the two bytes (stated)
//
// precision: reconstructed
//
//   $80:C458  A6 82        LDX $82
//   $80:C45A  38           SEC
//   $80:C45B  A5 4A        LDA $4A
//   $80:C45D  FD C1 0B     SBC $0BC1,X
//   $80:C460  8D F3 1A     STA $1AF3
//   $80:C463  E9 78 00     SBC #$0078
//   $80:C466  8D 50 1A     STA $1A50
//   $80:C469  30 08        BMI $C473
//   $80:C46B  EB           XBA
//   $80:C46C  29 FF 00     AND #$00FF
//   $80:C46F  8D 51 1A     STA $1A51
//   $80:C472  60           RTS
//   $80:C473  EB           XBA
//   $80:C474  09 00 FF     ORA #$FF00
//   $80:C477  8D 51 1A     STA $1A51
//   $80:C47A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80C458_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C458_M0X0", 0x80C458);

    KIT_BLOCK(0x80C458, kit_cycles(kW16, kW16, {0xA6, 0x38, 0xA5, 0xFD, 0x8D, 0xE9, 0x8D, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80C458, 0x82))); // $80:C458  LDX $82
    kit_sec(cpu);                                                        // $80:C45A  SEC
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80C458, 0x4A))); // $80:C45B  LDA $4A
    kit_sbc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80C458, 0x0BC1))); // $80:C45D  SBC $0BC1,X
    kit_wr16(cpu, kit_abs(cpu, 0x1AF3), cpu->a);                         // $80:C460  STA $1AF3
    kit_sbc16<kFlagN | kFlagV | kFlagC>(cpu, 0x0078);                    // $80:C463  SBC #$0078
    kit_wr16(cpu, kit_abs(cpu, 0x1A50), cpu->a);                         // $80:C466  STA $1A50
    if (kit_branch(cpu, 0x80C458, cpu->flag_n)) goto block_C473;         // $80:C469  BMI $C473

    KIT_BLOCK(0x80C46B, kit_cycles(kW16, kW16, {0xEB, 0x29, 0x8D, 0x60}));
    kit_xba<kNoFlags>(cpu);                                              // $80:C46B  XBA
    kit_and16(cpu, 0x00FF);                                              // $80:C46C  AND #$00FF
    kit_wr16(cpu, kit_abs(cpu, 0x1A51), cpu->a);                         // $80:C46F  STA $1A51
    KIT_RTS(0x80C472);                                                   // $80:C472  RTS

block_C473:
    KIT_BLOCK(0x80C473, kit_cycles(kW16, kW16, {0xEB, 0x09, 0x8D, 0x60}));
    kit_xba<kNoFlags>(cpu);                                              // $80:C473  XBA
    kit_ora16(cpu, 0xFF00);                                              // $80:C474  ORA #$FF00
    kit_wr16(cpu, kit_abs(cpu, 0x1A51), cpu->a);                         // $80:C477  STA $1A51
    KIT_RTS(0x80C47A);                                                   // $80:C47A  RTS
}
