// Look-ahead camera, vertical target: $1AF3 = the hero's downward y
// (YReference DP $4A - $0BC1,X with X = DP $82); while the hero's ground
// distance $1631,X is $FF00-$FFFF (1 to 256 pixels above its surface) the
// surface's downward y is used instead; pixel word $1A50 = that less 176, top
// byte $1A52 its sign extension, the fraction byte $1A4F not written. Returns
// with X = DP $82.
//
// Bytes reconstructed from the routine's steps; they end with the RTS, seven
// bytes before CODE_80C501.
// free bytes: $80:C4DB-$C4E2 LDA $1AF3 between the compare and the BCC that it leaves alone (shortest)
// free bytes: $80:C4EA-$C4F8 the sign extension XBA, AND #$00FF or XBA, ORA #$FF00 into one store (shortest)
//
// precision: reconstructed
//
//   $80:C4CA  A6 82        LDX $82
//   $80:C4CC  38           SEC
//   $80:C4CD  A5 4A        LDA $4A
//   $80:C4CF  FD C1 0B     SBC $0BC1,X
//   $80:C4D2  8D F3 1A     STA $1AF3
//   $80:C4D5  BD 31 16     LDA $1631,X
//   $80:C4D8  C9 00 FF     CMP #$FF00
//   $80:C4DB  AD F3 1A     LDA $1AF3
//   $80:C4DE  90 03        BCC $C4E3
//   $80:C4E0  FD 31 16     SBC $1631,X
//   $80:C4E3  38           SEC
//   $80:C4E4  E9 B0 00     SBC #$00B0
//   $80:C4E7  8D 50 1A     STA $1A50
//   $80:C4EA  30 06        BMI $C4F2
//   $80:C4EC  EB           XBA
//   $80:C4ED  29 FF 00     AND #$00FF
//   $80:C4F0  80 04        BRA $C4F6
//   $80:C4F2  EB           XBA
//   $80:C4F3  09 00 FF     ORA #$FF00
//   $80:C4F6  8D 51 1A     STA $1A51
//   $80:C4F9  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80C4CA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C4CA_M0X0", 0x80C4CA);

    KIT_BLOCK(0x80C4CA, kit_cycles(kW16, kW16, {0xA6, 0x38, 0xA5, 0xFD, 0x8D, 0xBD, 0xC9, 0xAD, 0x90}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80C4CA, 0x82))); // $80:C4CA  LDX $82
    kit_sec(cpu);                                                        // $80:C4CC  SEC
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80C4CA, 0x4A))); // $80:C4CD  LDA $4A
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80C4CA, 0x0BC1))); // $80:C4CF  SBC $0BC1,X
    kit_wr16(cpu, kit_abs(cpu, 0x1AF3), cpu->a);                         // $80:C4D2  STA $1AF3
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80C4CA, 0x1631))); // $80:C4D5  LDA $1631,X
    kit_cmp16<kFlagC>(cpu, 0xFF00);                                      // $80:C4D8  CMP #$FF00
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AF3)));       // $80:C4DB  LDA $1AF3
    if (kit_branch(cpu, 0x80C4CA, !cpu->flag_c)) goto block_C4E3;        // $80:C4DE  BCC $C4E3

    KIT_BLOCK(0x80C4E0, kit_cycles(kW16, kW16, {0xFD}));
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80C4E0, 0x1631))); // $80:C4E0  SBC $1631,X

block_C4E3:
    KIT_BLOCK(0x80C4E3, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x8D, 0x30}));
    kit_sec(cpu);                                                        // $80:C4E3  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagC>(cpu, 0x00B0);                    // $80:C4E4  SBC #$00B0
    kit_wr16(cpu, kit_abs(cpu, 0x1A50), cpu->a);                         // $80:C4E7  STA $1A50
    if (kit_branch(cpu, 0x80C4E3, cpu->flag_n)) goto block_C4F2;         // $80:C4EA  BMI $C4F2

    KIT_BLOCK(0x80C4EC, kit_cycles(kW16, kW16, {0xEB, 0x29, 0x80}));
    kit_xba<kNoFlags>(cpu);                                              // $80:C4EC  XBA
    kit_and16(cpu, 0x00FF);                                              // $80:C4ED  AND #$00FF
    goto block_C4F6;                                                     // $80:C4F0  BRA $C4F6

block_C4F2:
    KIT_BLOCK(0x80C4F2, kit_cycles(kW16, kW16, {0xEB, 0x09}));
    kit_xba<kNoFlags>(cpu);                                              // $80:C4F2  XBA
    kit_ora16(cpu, 0xFF00);                                              // $80:C4F3  ORA #$FF00

block_C4F6:
    KIT_BLOCK(0x80C4F6, kit_cycles(kW16, kW16, {0x8D, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x1A51), cpu->a);                         // $80:C4F6  STA $1A51
    KIT_RTS(0x80C4F9);                                                   // $80:C4F9  RTS
}
