// HUD letter display step, once per level frame: a display request
// (LetterDisplayTimer negative) sets 120 frames and spawns a display sprite
// (CODE_80A7A8) for every collected letter whose display bit is still
// clear, letters 0 to 3 in order; a running display counts down and, on
// reaching 0, clears the display bits (the high byte of LetterFlags).
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// free bytes: $80:A761 $82 direct page, not absolute $0082 (shortest)
// stated at: $80:A743 LDA
// stated at: $80:A748 RTS
// stated at: $80:A749 BMI
// stated at: $80:A74B block
// stated at: $80:A750 RTS
// stated at: $80:A751 block
// stated at: $80:A75A RTS
// stated at: $80:A75B block
// stated at: $80:A76E LDY
// stated at: $80:A771 JSR CODE_80A7A8
// stated at: $80:A774 block
// stated at: $80:A77F block
// stated at: $80:A782 JSR CODE_80A7A8
// stated at: $80:A785 block
// stated at: $80:A790 block
// stated at: $80:A793 JSR CODE_80A7A8
// stated at: $80:A796 block
// stated at: $80:A7A1 block
// stated at: $80:A7A4 JSR CODE_80A7A8
// stated at: $80:A7A7 RTS
//
// precision: reconstructed
//
//   $80:A743  AD 05 1B     LDA $1B05
//   $80:A746  D0 01        BNE $A749
//   $80:A748  60           RTS
//   $80:A749  30 10        BMI $A75B
//   $80:A74B  CE 05 1B     DEC $1B05
//   $80:A74E  F0 01        BEQ $A751
//   $80:A750  60           RTS
//   $80:A751  A9 FF 00     LDA #$00FF
//   $80:A754  2D 7F 05     AND $057F
//   $80:A757  8D 7F 05     STA $057F
//   $80:A75A  60           RTS
//   $80:A75B  A9 78 00     LDA #$0078
//   $80:A75E  8D 05 1B     STA $1B05
//   $80:A761  64 82        STZ $82
//   $80:A763  A9 01 01     LDA #$0101
//   $80:A766  2D 7F 05     AND $057F
//   $80:A769  C9 01 00     CMP #$0001
//   $80:A76C  D0 06        BNE $A774
//   $80:A76E  A0 71 87     LDY #$8771
//   $80:A771  20 A8 A7     JSR $A7A8
//   $80:A774  A9 02 02     LDA #$0202
//   $80:A777  2D 7F 05     AND $057F
//   $80:A77A  C9 02 00     CMP #$0002
//   $80:A77D  D0 06        BNE $A785
//   $80:A77F  A0 5B 87     LDY #$875B
//   $80:A782  20 A8 A7     JSR $A7A8
//   $80:A785  A9 04 04     LDA #$0404
//   $80:A788  2D 7F 05     AND $057F
//   $80:A78B  C9 04 00     CMP #$0004
//   $80:A78E  D0 06        BNE $A796
//   $80:A790  A0 45 87     LDY #$8745
//   $80:A793  20 A8 A7     JSR $A7A8
//   $80:A796  A9 08 08     LDA #$0808
//   $80:A799  2D 7F 05     AND $057F
//   $80:A79C  C9 08 00     CMP #$0008
//   $80:A79F  D0 06        BNE $A7A7
//   $80:A7A1  A0 2F 87     LDY #$872F
//   $80:A7A4  20 A8 A7     JSR $A7A8
//   $80:A7A7  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A743_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A743_M0X0", 0x80A743);

    KIT_BLOCK(0x80A743, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B05)));           // $80:A743  LDA $1B05
    if (kit_branch(cpu, 0x80A743, !cpu->flag_z)) goto block_A749;  // $80:A746  BNE $A749

    KIT_BLOCK(0x80A748, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80A748);                                             // $80:A748  RTS

block_A749:
    KIT_BLOCK(0x80A749, kit_cycles(kW16, kW16, {0x30}));
    if (kit_branch(cpu, 0x80A749, cpu->flag_n)) goto block_A75B;   // $80:A749  BMI $A75B

    KIT_BLOCK(0x80A74B, kit_cycles(kW16, kW16, {0xCE, 0xF0}));
    kit_dec16(cpu, kit_abs(cpu, 0x1B05));                          // $80:A74B  DEC $1B05
    if (kit_branch(cpu, 0x80A74B, cpu->flag_z)) goto block_A751;   // $80:A74E  BEQ $A751

    KIT_BLOCK(0x80A750, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80A750);                                             // $80:A750  RTS

block_A751:
    KIT_BLOCK(0x80A751, kit_cycles(kW16, kW16, {0xA9, 0x2D, 0x8D, 0x60}));
    kit_lda16<kNoFlags>(cpu, 0x00FF);                              // $80:A751  LDA #$00FF
    kit_and16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057F)));           // $80:A754  AND $057F
    kit_wr16(cpu, kit_abs(cpu, 0x057F), cpu->a);                   // $80:A757  STA $057F
    KIT_RTS(0x80A75A);                                             // $80:A75A  RTS

block_A75B:
    KIT_BLOCK(0x80A75B, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x64, 0xA9, 0x2D, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x0078);                              // $80:A75B  LDA #$0078
    kit_wr16(cpu, kit_abs(cpu, 0x1B05), cpu->a);                   // $80:A75E  STA $1B05
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A75B, 0x82), 0);               // $80:A761  STZ $82
    kit_lda16<kNoFlags>(cpu, 0x0101);                              // $80:A763  LDA #$0101
    kit_and16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057F))); // $80:A766  AND $057F
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0001);                       // $80:A769  CMP #$0001
    if (kit_branch(cpu, 0x80A75B, !cpu->flag_z)) goto block_A774;  // $80:A76C  BNE $A774

    KIT_BLOCK(0x80A76E, kit_cycles(kW16, kW16, {0xA0, 0x20}));
    kit_ldy16(cpu, 0x8771);                                        // $80:A76E  LDY #$8771
    KIT_JSR(lbl::CODE_80A7A8, 0x80A771);                           // $80:A771  JSR $A7A8

block_A774:
    KIT_BLOCK(0x80A774, kit_cycles(kW16, kW16, {0xA9, 0x2D, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x0202);                              // $80:A774  LDA #$0202
    kit_and16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057F))); // $80:A777  AND $057F
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0002);                       // $80:A77A  CMP #$0002
    if (kit_branch(cpu, 0x80A774, !cpu->flag_z)) goto block_A785;  // $80:A77D  BNE $A785

    KIT_BLOCK(0x80A77F, kit_cycles(kW16, kW16, {0xA0, 0x20}));
    kit_ldy16(cpu, 0x875B);                                        // $80:A77F  LDY #$875B
    KIT_JSR(lbl::CODE_80A7A8, 0x80A782);                           // $80:A782  JSR $A7A8

block_A785:
    KIT_BLOCK(0x80A785, kit_cycles(kW16, kW16, {0xA9, 0x2D, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x0404);                              // $80:A785  LDA #$0404
    kit_and16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057F))); // $80:A788  AND $057F
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0004);                       // $80:A78B  CMP #$0004
    if (kit_branch(cpu, 0x80A785, !cpu->flag_z)) goto block_A796;  // $80:A78E  BNE $A796

    KIT_BLOCK(0x80A790, kit_cycles(kW16, kW16, {0xA0, 0x20}));
    kit_ldy16(cpu, 0x8745);                                        // $80:A790  LDY #$8745
    KIT_JSR(lbl::CODE_80A7A8, 0x80A793);                           // $80:A793  JSR $A7A8

block_A796:
    KIT_BLOCK(0x80A796, kit_cycles(kW16, kW16, {0xA9, 0x2D, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x0808);                              // $80:A796  LDA #$0808
    kit_and16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057F))); // $80:A799  AND $057F
    kit_cmp16(cpu, 0x0008);                                        // $80:A79C  CMP #$0008
    if (kit_branch(cpu, 0x80A796, !cpu->flag_z)) goto block_A7A7;  // $80:A79F  BNE $A7A7

    KIT_BLOCK(0x80A7A1, kit_cycles(kW16, kW16, {0xA0, 0x20}));
    kit_ldy16(cpu, 0x872F);                                        // $80:A7A1  LDY #$872F
    KIT_JSR(lbl::CODE_80A7A8, 0x80A7A4);                           // $80:A7A4  JSR $A7A8

block_A7A7:
    KIT_BLOCK(0x80A7A7, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80A7A7);                                             // $80:A7A7  RTS
}
