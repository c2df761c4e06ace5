// One step of the hero's two blink countdowns, called once a frame by the
// hero states and motion steps. The collision-class countdown $16D5 holds
// the class $11A1 at $C0 while it runs and writes $C1 on the step it ends.
// The blink countdown $16D1 hides the hero (frame word $0D11 = 0) on the
// steps where bit 1 of FrameCounter is clear and shows the saved frame
// $16D9 on the others; a new non-zero frame that the animation set becomes
// the saved frame; the last step puts the saved frame back for good. With
// both countdowns 0 nothing is written. Leaves X = CurrentSpriteSlot and
// Y = HeroIndex.
//
// Bytes reconstructed from the routine's steps; its block addresses ($A453,
// $A459, $A461, $A467, $A46C, $A472, $A477, $A47C, $A47F, $A486, $A48B,
// $A493, $A499) and the next routine at $A49A fix every instruction length.
//
// free bytes: $BF:A44A $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:A44C $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:A47F $28 direct page, not absolute $0028 (shortest)
// free bytes: $BF:A45F $BF:A489 $BF:A491 BRA, not JMP (shortest)
//
// stated at: $BF:A453 block
// stated at: $BF:A459 block
// stated at: $BF:A461 block
// stated at: $BF:A467 block
// stated at: $BF:A46C block
// stated at: $BF:A472 block
// stated at: $BF:A477 block
// stated at: $BF:A47C block
// stated at: $BF:A47F block
// stated at: $BF:A486 block
// stated at: $BF:A48B block
// stated at: $BF:A493 block
// stated at: $BF:A499 block
//
// precision: reconstructed
//
//   $BF:A44A  A6 82        LDX $82
//   $BF:A44C  A4 84        LDY $84
//   $BF:A44E  B9 D5 16     LDA $16D5,Y
//   $BF:A451  F0 14        BEQ $A467
//   $BF:A453  3A           DEC A
//   $BF:A454  99 D5 16     STA $16D5,Y
//   $BF:A457  F0 08        BEQ $A461
//   $BF:A459  A9 C0 00     LDA #$00C0
//   $BF:A45C  9D A1 11     STA $11A1,X
//   $BF:A45F  80 06        BRA $A467
//   $BF:A461  A9 C1 00     LDA #$00C1
//   $BF:A464  9D A1 11     STA $11A1,X
//   $BF:A467  B9 D1 16     LDA $16D1,Y
//   $BF:A46A  F0 2D        BEQ $A499
//   $BF:A46C  3A           DEC A
//   $BF:A46D  99 D1 16     STA $16D1,Y
//   $BF:A470  F0 21        BEQ $A493
//   $BF:A472  BD 11 0D     LDA $0D11,X
//   $BF:A475  F0 08        BEQ $A47F
//   $BF:A477  D9 D9 16     CMP $16D9,Y
//   $BF:A47A  F0 03        BEQ $A47F
//   $BF:A47C  99 D9 16     STA $16D9,Y
//   $BF:A47F  A5 28        LDA $28
//   $BF:A481  29 02 00     AND #$0002
//   $BF:A484  D0 05        BNE $A48B
//   $BF:A486  9E 11 0D     STZ $0D11,X
//   $BF:A489  80 0E        BRA $A499
//   $BF:A48B  B9 D9 16     LDA $16D9,Y
//   $BF:A48E  9D 11 0D     STA $0D11,X
//   $BF:A491  80 06        BRA $A499
//   $BF:A493  B9 D9 16     LDA $16D9,Y
//   $BF:A496  9D 11 0D     STA $0D11,X
//   $BF:A499  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA44A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA44A_M0X0", 0xBFA44A);

    KIT_BLOCK(0xBFA44A, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xB9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA44A, 0x82))); // $BF:A44A  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA44A, 0x84))); // $BF:A44C  LDY $84
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA44A, 0x16D5))); // $BF:A44E  LDA $16D5,Y
    if (kit_branch(cpu, 0xBFA44A, cpu->flag_z)) goto block_A467;         // $BF:A451  BEQ $A467

    KIT_BLOCK(0xBFA453, kit_cycles(kW16, kW16, {0x3A, 0x99, 0xF0}));
    kit_dec_a16<kFlagZ>(cpu);                                            // $BF:A453  DEC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x16D5), cpu->a);                       // $BF:A454  STA $16D5,Y
    if (kit_branch(cpu, 0xBFA453, cpu->flag_z)) goto block_A461;         // $BF:A457  BEQ $A461

    KIT_BLOCK(0xBFA459, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x80}));
    kit_lda16(cpu, 0x00C0);                                              // $BF:A459  LDA #$00C0
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $BF:A45C  STA $11A1,X
    goto block_A467;                                                     // $BF:A45F  BRA $A467

block_A461:
    KIT_BLOCK(0xBFA461, kit_cycles(kW16, kW16, {0xA9, 0x9D}));
    kit_lda16<kNoFlags>(cpu, 0x00C1);                                    // $BF:A461  LDA #$00C1
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $BF:A464  STA $11A1,X

block_A467:
    KIT_BLOCK(0xBFA467, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA467, 0x16D1)));  // $BF:A467  LDA $16D1,Y
    if (kit_branch(cpu, 0xBFA467, cpu->flag_z)) goto block_A499;         // $BF:A46A  BEQ $A499

    KIT_BLOCK(0xBFA46C, kit_cycles(kW16, kW16, {0x3A, 0x99, 0xF0}));
    kit_dec_a16<kFlagZ>(cpu);                                            // $BF:A46C  DEC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x16D1), cpu->a);                       // $BF:A46D  STA $16D1,Y
    if (kit_branch(cpu, 0xBFA46C, cpu->flag_z)) goto block_A493;         // $BF:A470  BEQ $A493

    KIT_BLOCK(0xBFA472, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA472, 0x0D11))); // $BF:A472  LDA $0D11,X
    if (kit_branch(cpu, 0xBFA472, cpu->flag_z)) goto block_A47F;         // $BF:A475  BEQ $A47F

    KIT_BLOCK(0xBFA477, kit_cycles(kW16, kW16, {0xD9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA477, 0x16D9))); // $BF:A477  CMP $16D9,Y
    if (kit_branch(cpu, 0xBFA477, cpu->flag_z)) goto block_A47F;         // $BF:A47A  BEQ $A47F

    KIT_BLOCK(0xBFA47C, kit_cycles(kW16, kW16, {0x99}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x16D9), cpu->a);                       // $BF:A47C  STA $16D9,Y

block_A47F:
    KIT_BLOCK(0xBFA47F, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA47F, 0x28))); // $BF:A47F  LDA $28
    kit_and16(cpu, 0x0002);                                              // $BF:A481  AND #$0002
    if (kit_branch(cpu, 0xBFA47F, !cpu->flag_z)) goto block_A48B;        // $BF:A484  BNE $A48B

    KIT_BLOCK(0xBFA486, kit_cycles(kW16, kW16, {0x9E, 0x80}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $BF:A486  STZ $0D11,X
    goto block_A499;                                                     // $BF:A489  BRA $A499

block_A48B:
    KIT_BLOCK(0xBFA48B, kit_cycles(kW16, kW16, {0xB9, 0x9D, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA48B, 0x16D9)));  // $BF:A48B  LDA $16D9,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $BF:A48E  STA $0D11,X
    goto block_A499;                                                     // $BF:A491  BRA $A499

block_A493:
    KIT_BLOCK(0xBFA493, kit_cycles(kW16, kW16, {0xB9, 0x9D}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA493, 0x16D9)));  // $BF:A493  LDA $16D9,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $BF:A496  STA $0D11,X

block_A499:
    KIT_BLOCK(0xBFA499, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFA499);                                                   // $BF:A499  RTS
}
