// Tracking camera, horizontal target: pixel word $1A5E = $FF80 + the hero's x
// ($0B19,X with X = DP $82) + the carry as entered (hero x - 128, or - 127
// with the carry set), top byte $1A60 its sign extension; the fraction byte
// $1A5D is not written. Returns with X = DP $82.
//
// Bytes reconstructed from the routine's steps; they meet CODE_80C458.
// free bytes: $80:C446-$C457 the sign extension as the step gives it, a store for each sign (XBA, AND
// #$00FF, STA or XBA, ORA #$FF00, STA), each followed by an RTS of its own, not one store
// after a BRA: the next label's address needs the two bytes (stated)
//
// precision: reconstructed
//
//   $80:C43B  A6 82        LDX $82
//   $80:C43D  A9 80 FF     LDA #$FF80
//   $80:C440  7D 19 0B     ADC $0B19,X
//   $80:C443  8D 5E 1A     STA $1A5E
//   $80:C446  30 08        BMI $C450
//   $80:C448  EB           XBA
//   $80:C449  29 FF 00     AND #$00FF
//   $80:C44C  8D 5F 1A     STA $1A5F
//   $80:C44F  60           RTS
//   $80:C450  EB           XBA
//   $80:C451  09 00 FF     ORA #$FF00
//   $80:C454  8D 5F 1A     STA $1A5F
//   $80:C457  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80C43B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C43B_M0X0", 0x80C43B);

    KIT_BLOCK(0x80C43B, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x7D, 0x8D, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80C43B, 0x82))); // $80:C43B  LDX $82
    kit_lda16<kNoFlags>(cpu, 0xFF80);                                    // $80:C43D  LDA #$FF80
    kit_adc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80C43B, 0x0B19))); // $80:C440  ADC $0B19,X
    kit_wr16(cpu, kit_abs(cpu, 0x1A5E), cpu->a);                         // $80:C443  STA $1A5E
    if (kit_branch(cpu, 0x80C43B, cpu->flag_n)) goto block_C450;         // $80:C446  BMI $C450

    KIT_BLOCK(0x80C448, kit_cycles(kW16, kW16, {0xEB, 0x29, 0x8D, 0x60}));
    kit_xba<kNoFlags>(cpu);                                              // $80:C448  XBA
    kit_and16(cpu, 0x00FF);                                              // $80:C449  AND #$00FF
    kit_wr16(cpu, kit_abs(cpu, 0x1A5F), cpu->a);                         // $80:C44C  STA $1A5F
    KIT_RTS(0x80C44F);                                                   // $80:C44F  RTS

block_C450:
    KIT_BLOCK(0x80C450, kit_cycles(kW16, kW16, {0xEB, 0x09, 0x8D, 0x60}));
    kit_xba<kNoFlags>(cpu);                                              // $80:C450  XBA
    kit_ora16(cpu, 0xFF00);                                              // $80:C451  ORA #$FF00
    kit_wr16(cpu, kit_abs(cpu, 0x1A5F), cpu->a);                         // $80:C454  STA $1A5F
    KIT_RTS(0x80C457);                                                   // $80:C457  RTS
}
