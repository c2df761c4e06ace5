// Banana bunch state: the release. The countdown $13E9 drops by 1 a
// frame; while it stays non-negative, every eighth frame (FrameCounter)
// spawns an extra sprite ($B5:8C73) moved by 0..15 on each axis. When it
// goes negative it is reloaded with 5 and one banana is handed out through
// CODE_BFD862: refused (carry set), nothing else happens, so it is retried
// 6 frames later; accepted, sound effect $22 and the count $1375 drops by
// 1; at 0 the bunch is removed (fall-through into CODE_BFD7C4).
//
// free bytes: $BF:D774 $BF:D78E $BF:D7BD $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:D77B $28 direct page, not absolute $0028 (shortest)
// free bytes: $BF:D78C $86 direct page, not absolute $0086 (shortest)
// stated at: $BF:D774 block
// stated at: $BF:D77B block
// stated at: $BF:D782 block
// stated at: $BF:D782 RTL
// stated at: $BF:D783 block
// stated at: $BF:D786 JSL CODE_B5801C
// stated at: $BF:D78A block
// stated at: $BF:D78C block
// stated at: $BF:D790 JSR CODE_BFFA51
// stated at: $BF:D793 block
// stated at: $BF:D79D JSR CODE_BFFA51
// stated at: $BF:D7A0 block
// stated at: $BF:D7AA block
// stated at: $BF:D7AA RTL
// stated at: $BF:D7AB block
// stated at: $BF:D7B1 JSL CODE_BFD862
// stated at: $BF:D7B5 block
// stated at: $BF:D7B7 block
// stated at: $BF:D7BA JSR Sound_QueueSFX
// stated at: $BF:D7BD block
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its thirteen blocks, call
// sites and returns ($D782, $D7AA) fix every instruction length.
//
//   $BF:D774  A6 82        LDX $82
//   $BF:D776  DE E9 13     DEC $13E9,X
//   $BF:D779  30 30        BMI $D7AB
//   $BF:D77B  A5 28        LDA $28
//   $BF:D77D  29 07 00     AND #$0007
//   $BF:D780  F0 01        BEQ $D783
//   $BF:D782  6B           RTL
//   $BF:D783  A0 73 8C     LDY #$8C73
//   $BF:D786  22 1C 80 B5  JSL $B5:801C
//   $BF:D78A  B0 1E        BCS $D7AA
//   $BF:D78C  A4 86        LDY $86
//   $BF:D78E  A6 82        LDX $82
//   $BF:D790  20 51 FA     JSR $FA51
//   $BF:D793  29 0F 00     AND #$000F
//   $BF:D796  18           CLC
//   $BF:D797  79 19 0B     ADC $0B19,Y
//   $BF:D79A  99 19 0B     STA $0B19,Y
//   $BF:D79D  20 51 FA     JSR $FA51
//   $BF:D7A0  29 0F 00     AND #$000F
//   $BF:D7A3  18           CLC
//   $BF:D7A4  79 C1 0B     ADC $0BC1,Y
//   $BF:D7A7  99 C1 0B     STA $0BC1,Y
//   $BF:D7AA  6B           RTL
//   $BF:D7AB  A9 05 00     LDA #$0005
//   $BF:D7AE  9D E9 13     STA $13E9,X
//   $BF:D7B1  22 62 D8 BF  JSL $BF:D862
//   $BF:D7B5  B0 11        BCS $D7C8
//   $BF:D7B7  A9 22 00     LDA #$0022
//   $BF:D7BA  20 0D FB     JSR $FB0D
//   $BF:D7BD  A6 82        LDX $82
//   $BF:D7BF  DE 75 13     DEC $1375,X
//   $BF:D7C2  D0 04        BNE $D7C8
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD774_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD774_M0X0", 0xBFD774);

    KIT_BLOCK(0xBFD774, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD774, 0x82))); // $BF:D774  LDX $82
    kit_dec16<kFlagN>(cpu, kit_abs_x(cpu, 0x13E9));                      // $BF:D776  DEC $13E9,X
    if (kit_branch(cpu, 0xBFD774, cpu->flag_n)) goto block_D7AB;         // $BF:D779  BMI $D7AB

    KIT_BLOCK(0xBFD77B, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD77B, 0x28))); // $BF:D77B  LDA $28
    kit_and16(cpu, 0x0007);                                              // $BF:D77D  AND #$0007
    if (kit_branch(cpu, 0xBFD77B, cpu->flag_z)) goto block_D783;         // $BF:D780  BEQ $D783

    KIT_BLOCK(0xBFD782, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD782);                                                   // $BF:D782  RTL

block_D783:
    KIT_BLOCK(0xBFD783, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8C73);                                              // $BF:D783  LDY #$8C73
    KIT_JSL(lbl::CODE_B5801C, 0xBFD786);                                 // $BF:D786  JSL $B5:801C

    KIT_BLOCK(0xBFD78A, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFD78A, cpu->flag_c)) goto block_D7AA;         // $BF:D78A  BCS $D7AA

    KIT_BLOCK(0xBFD78C, kit_cycles(kW16, kW16, {0xA4, 0xA6, 0x20}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD78C, 0x86))); // $BF:D78C  LDY $86
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD78C, 0x82)));        // $BF:D78E  LDX $82
    KIT_JSR(lbl::CODE_BFFA51, 0xBFD790);                                 // $BF:D790  JSR $FA51

    KIT_BLOCK(0xBFD793, kit_cycles(kW16, kW16, {0x29, 0x18, 0x79, 0x99, 0x20}));
    kit_and16<kNoFlags>(cpu, 0x000F);                                    // $BF:D793  AND #$000F
    kit_clc(cpu);                                                        // $BF:D796  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD793, 0x0B19)));  // $BF:D797  ADC $0B19,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $BF:D79A  STA $0B19,Y
    KIT_JSR(lbl::CODE_BFFA51, 0xBFD79D);                                 // $BF:D79D  JSR $FA51

    KIT_BLOCK(0xBFD7A0, kit_cycles(kW16, kW16, {0x29, 0x18, 0x79, 0x99}));
    kit_and16<kNoFlags>(cpu, 0x000F);                                    // $BF:D7A0  AND #$000F
    kit_clc(cpu);                                                        // $BF:D7A3  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD7A0, 0x0BC1)));  // $BF:D7A4  ADC $0BC1,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $BF:D7A7  STA $0BC1,Y

block_D7AA:
    KIT_BLOCK(0xBFD7AA, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD7AA);                                                   // $BF:D7AA  RTL

block_D7AB:
    KIT_BLOCK(0xBFD7AB, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x22}));
    kit_lda16(cpu, 0x0005);                                              // $BF:D7AB  LDA #$0005
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $BF:D7AE  STA $13E9,X
    KIT_JSL(lbl::CODE_BFD862, 0xBFD7B1);                                 // $BF:D7B1  JSL $BF:D862

    KIT_BLOCK(0xBFD7B5, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFD7B5, cpu->flag_c)) KIT_JMP(lbl::CODE_BFD7C8, 0xBFD7B5); // $BF:D7B5  BCS $D7C8

    KIT_BLOCK(0xBFD7B7, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0022);                                              // $BF:D7B7  LDA #$0022
    KIT_JSR(lbl::Sound_QueueSFX, 0xBFD7BA);                              // $BF:D7BA  JSR $FB0D

    KIT_BLOCK(0xBFD7BD, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD7BD, 0x82))); // $BF:D7BD  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x1375));                              // $BF:D7BF  DEC $1375,X
    if (kit_branch(cpu, 0xBFD7BD, !cpu->flag_z)) KIT_JMP(lbl::CODE_BFD7C8, 0xBFD7C2); // $BF:D7C2  BNE $D7C8
    KIT_JMP(lbl::CODE_BFD7C4, 0xBFD7C2);                                 // falls into $BF:D7C4
}
