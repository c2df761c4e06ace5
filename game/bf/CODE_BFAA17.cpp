// Scene-mode path of the animation-rate selector (scene modes 4 and 9): by
// the hero's own animation number $16AD, animation 2 gets m >> 2 of the
// X speed's magnitude m (at least $0100, unsigned compare), animations 3
// and $49 get (m >> 1) + (m >> 2) (at least $0100, sign test; dp $76 =
// m >> 1); every other animation goes on to the default path CODE_BFAAB5.
// The load of the slot's animation number $10D1 is replaced at once by the
// hero's own number.
//
// Bytes reconstructed from the routine's steps; the block addresses and
// cycle counts fix them.
//
// free bytes: $BF:AA17 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:AA19 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:AA54 $BF:AA58 $BF:AA70 $BF:AA74 $76 direct page, not absolute $0076 (shortest)
// stated at: $BF:AA17 block
// stated at: $BF:AA26 block
// stated at: $BF:AA2B block
// stated at: $BF:AA30 block
// stated at: $BF:AA30 JMP
// stated at: $BF:AA33 block
// stated at: $BF:AA38 block
// stated at: $BF:AA3C block
// stated at: $BF:AA3C LSR
// stated at: $BF:AA43 block
// stated at: $BF:AA46 block
// stated at: $BF:AA49 RTS
// stated at: $BF:AA4A block
// stated at: $BF:AA4F block
// stated at: $BF:AA53 block
// stated at: $BF:AA53 LSR
// stated at: $BF:AA5F block
// stated at: $BF:AA62 block
// stated at: $BF:AA65 RTS
// stated at: $BF:AA66 block
// stated at: $BF:AA6B block
// stated at: $BF:AA6F block
// stated at: $BF:AA7B block
// stated at: $BF:AA7E block
// stated at: $BF:AA81 RTS
//
// precision: reconstructed
//
//   $BF:AA17  A6 82        LDX $82  // cycles 23
//   $BF:AA19  A4 84        LDY $84
//   $BF:AA1B  BD D1 10     LDA $10D1,X
//   $BF:AA1E  B9 AD 16     LDA $16AD,Y
//   $BF:AA21  C9 02 00     CMP #$0002
//   $BF:AA24  F0 0D        BEQ $AA33
//   $BF:AA26  C9 03 00     CMP #$0003  // cycles 5
//   $BF:AA29  F0 1F        BEQ $AA4A
//   $BF:AA2B  C9 49 00     CMP #$0049  // cycles 5
//   $BF:AA2E  F0 36        BEQ $AA66
//   $BF:AA30  4C B5 AA     JMP $AAB5  // cycles 3
//   $BF:AA33  BD 89 0E     LDA $0E89,X  // cycles 7
//   $BF:AA36  10 04        BPL $AA3C
//   $BF:AA38  49 FF FF     EOR #$FFFF  // cycles 5
//   $BF:AA3B  1A           INC A
//   $BF:AA3C  4A           LSR A  // cycles 9
//   $BF:AA3D  4A           LSR A
//   $BF:AA3E  C9 00 01     CMP #$0100
//   $BF:AA41  B0 03        BCS $AA46
//   $BF:AA43  A9 00 01     LDA #$0100  // cycles 3
//   $BF:AA46  9D 39 11     STA $1139,X  // cycles 12
//   $BF:AA49  60           RTS
//   $BF:AA4A  BD 89 0E     LDA $0E89,X  // cycles 7
//   $BF:AA4D  10 04        BPL $AA53
//   $BF:AA4F  49 FF FF     EOR #$FFFF  // cycles 5
//   $BF:AA52  1A           INC A
//   $BF:AA53  4A           LSR A  // cycles 19
//   $BF:AA54  85 76        STA $76
//   $BF:AA56  4A           LSR A
//   $BF:AA57  18           CLC
//   $BF:AA58  65 76        ADC $76
//   $BF:AA5A  C9 00 01     CMP #$0100
//   $BF:AA5D  10 03        BPL $AA62
//   $BF:AA5F  A9 00 01     LDA #$0100  // cycles 3
//   $BF:AA62  9D 39 11     STA $1139,X  // cycles 12
//   $BF:AA65  60           RTS
//   $BF:AA66  BD 89 0E     LDA $0E89,X  // cycles 7
//   $BF:AA69  10 04        BPL $AA6F
//   $BF:AA6B  49 FF FF     EOR #$FFFF  // cycles 5
//   $BF:AA6E  1A           INC A
//   $BF:AA6F  4A           LSR A  // cycles 19
//   $BF:AA70  85 76        STA $76
//   $BF:AA72  4A           LSR A
//   $BF:AA73  18           CLC
//   $BF:AA74  65 76        ADC $76
//   $BF:AA76  C9 00 01     CMP #$0100
//   $BF:AA79  10 03        BPL $AA7E
//   $BF:AA7B  A9 00 01     LDA #$0100  // cycles 3
//   $BF:AA7E  9D 39 11     STA $1139,X  // cycles 12
//   $BF:AA81  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFAA17_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFAA17_M0X0", 0xBFAA17);

    KIT_BLOCK(0xBFAA17, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xBD, 0xB9, 0xC9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAA17, 0x82))); // $BF:AA17  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAA17, 0x84))); // $BF:AA19  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAA17, 0x10D1))); // $BF:AA1B  LDA $10D1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFAA17, 0x16AD))); // $BF:AA1E  LDA $16AD,Y
    kit_cmp16<kFlagZ>(cpu, 0x0002);                                      // $BF:AA21  CMP #$0002
    if (kit_branch(cpu, 0xBFAA17, cpu->flag_z)) goto block_AA33;         // $BF:AA24  BEQ $AA33

    KIT_BLOCK(0xBFAA26, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, 0x0003);                                      // $BF:AA26  CMP #$0003
    if (kit_branch(cpu, 0xBFAA26, cpu->flag_z)) goto block_AA4A;         // $BF:AA29  BEQ $AA4A

    KIT_BLOCK(0xBFAA2B, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0049);                                              // $BF:AA2B  CMP #$0049
    if (kit_branch(cpu, 0xBFAA2B, cpu->flag_z)) goto block_AA66;         // $BF:AA2E  BEQ $AA66

    KIT_BLOCK(0xBFAA30, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFAAB5, 0xBFAA30);                                 // $BF:AA30  JMP $AAB5

block_AA33:
    KIT_BLOCK(0xBFAA33, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAA33, 0x0E89))); // $BF:AA33  LDA $0E89,X
    if (kit_branch(cpu, 0xBFAA33, !cpu->flag_n)) goto block_AA3C;        // $BF:AA36  BPL $AA3C

    KIT_BLOCK(0xBFAA38, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:AA38  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:AA3B  INC A

block_AA3C:
    KIT_BLOCK(0xBFAA3C, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0xC9, 0xB0}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:AA3C  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:AA3D  LSR A
    kit_cmp16(cpu, 0x0100);                                              // $BF:AA3E  CMP #$0100
    if (kit_branch(cpu, 0xBFAA3C, cpu->flag_c)) goto block_AA46;         // $BF:AA41  BCS $AA46

    KIT_BLOCK(0xBFAA43, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0100);                                              // $BF:AA43  LDA #$0100

block_AA46:
    KIT_BLOCK(0xBFAA46, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $BF:AA46  STA $1139,X
    KIT_RTS(0xBFAA49);                                                   // $BF:AA49  RTS

block_AA4A:
    KIT_BLOCK(0xBFAA4A, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAA4A, 0x0E89))); // $BF:AA4A  LDA $0E89,X
    if (kit_branch(cpu, 0xBFAA4A, !cpu->flag_n)) goto block_AA53;        // $BF:AA4D  BPL $AA53

    KIT_BLOCK(0xBFAA4F, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:AA4F  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:AA52  INC A

block_AA53:
    KIT_BLOCK(0xBFAA53, kit_cycles(kW16, kW16, {0x4A, 0x85, 0x4A, 0x18, 0x65, 0xC9, 0x10}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:AA53  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFAA53, 0x76), cpu->a);                // $BF:AA54  STA $76
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:AA56  LSR A
    kit_clc(cpu);                                                        // $BF:AA57  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAA53, 0x76))); // $BF:AA58  ADC $76
    kit_cmp16(cpu, 0x0100);                                              // $BF:AA5A  CMP #$0100
    if (kit_branch(cpu, 0xBFAA53, !cpu->flag_n)) goto block_AA62;        // $BF:AA5D  BPL $AA62

    KIT_BLOCK(0xBFAA5F, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0100);                                              // $BF:AA5F  LDA #$0100

block_AA62:
    KIT_BLOCK(0xBFAA62, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $BF:AA62  STA $1139,X
    KIT_RTS(0xBFAA65);                                                   // $BF:AA65  RTS

block_AA66:
    KIT_BLOCK(0xBFAA66, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAA66, 0x0E89))); // $BF:AA66  LDA $0E89,X
    if (kit_branch(cpu, 0xBFAA66, !cpu->flag_n)) goto block_AA6F;        // $BF:AA69  BPL $AA6F

    KIT_BLOCK(0xBFAA6B, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:AA6B  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:AA6E  INC A

block_AA6F:
    KIT_BLOCK(0xBFAA6F, kit_cycles(kW16, kW16, {0x4A, 0x85, 0x4A, 0x18, 0x65, 0xC9, 0x10}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:AA6F  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFAA6F, 0x76), cpu->a);                // $BF:AA70  STA $76
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:AA72  LSR A
    kit_clc(cpu);                                                        // $BF:AA73  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAA6F, 0x76))); // $BF:AA74  ADC $76
    kit_cmp16(cpu, 0x0100);                                              // $BF:AA76  CMP #$0100
    if (kit_branch(cpu, 0xBFAA6F, !cpu->flag_n)) goto block_AA7E;        // $BF:AA79  BPL $AA7E

    KIT_BLOCK(0xBFAA7B, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0100);                                              // $BF:AA7B  LDA #$0100

block_AA7E:
    KIT_BLOCK(0xBFAA7E, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $BF:AA7E  STA $1139,X
    KIT_RTS(0xBFAA81);                                                   // $BF:AA81  RTS
}
