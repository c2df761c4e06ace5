// Placement boss, movement step (X from CurrentSpriteSlot, Y = the controller slot): below its hop
// floor ($0BC1 - $0FF5 + the controller's $0FF5 negative) the boss hops (sound $59 through the
// alternative entry, target y speed = the controller's $0EF1); the target y speed drops by 4; the
// y speed follows it by a sixteenth (CODE_BFB1CD, index 1); the boss moves
// (Sprite_ApplyVelocity_Map); it is held on its side of the placement's target x $1491 (x := $1491
// when ($1491 >= x) XOR the flip bit); on reaching or passing the pacing turn point $0FC1 in the
// direction of $0F25 it turns ($0F25 negative: $0040 and the point + 12, else $FFC0 and the point
// - 12); then Player_GetIndexOffset_Far, and the random step CODE_BFFA4D unless (x + FrameCounter)
// AND 3 is 0 (A = 0 then). RTS with X = the boss's slot.
//
// Bytes reconstructed from the routine's steps; they end before $B6:E61D (the rest up to it stays
// unlisted).
// free bytes: $B6:E592-$E593 LDX $82 direct page (shortest)
// free bytes: $B6:E5C5-$E5C6 LDX $82 direct page (shortest)
// free bytes: $B6:E60D-$E60E ADC $28 direct page (shortest)
// free bytes: $B6:E60F-$E611 AND #$0003 for the step's bit test (mnemonic)
// gap: $B6:E619-$E61C before the next label: bytes the steps' forms leave over, not known
// extent: $B6:E592-$E61C, the routine's stated addresses, up to the next label CODE_B6E61D
//
// precision: reconstructed
//
//   $B6:E592  A6 82        LDX $82
//   $B6:E594  BC ED 0D     LDY $0DED,X
//   $B6:E597  BD C1 0B     LDA $0BC1,X
//   $B6:E59A  38           SEC
//   $B6:E59B  FD F5 0F     SBC $0FF5,X
//   $B6:E59E  18           CLC
//   $B6:E59F  79 F5 0F     ADC $0FF5,Y
//   $B6:E5A2  10 0D        BPL $E5B1
//   $B6:E5A4  A9 59 00     LDA #$0059
//   $B6:E5A7  22 F6 FA BF  JSL $BF:FAF6
//   $B6:E5AB  B9 F1 0E     LDA $0EF1,Y
//   $B6:E5AE  9D 8D 0F     STA $0F8D,X
//   $B6:E5B1  BD 8D 0F     LDA $0F8D,X
//   $B6:E5B4  38           SEC
//   $B6:E5B5  E9 04 00     SBC #$0004
//   $B6:E5B8  9D 8D 0F     STA $0F8D,X
//   $B6:E5BB  A9 01 00     LDA #$0001
//   $B6:E5BE  22 CD B1 BF  JSL $BF:B1CD
//   $B6:E5C2  20 90 93     JSR $9390
//   $B6:E5C5  A6 82        LDX $82
//   $B6:E5C7  BD 91 14     LDA $1491,X
//   $B6:E5CA  DD 19 0B     CMP $0B19,X
//   $B6:E5CD  6A           ROR A
//   $B6:E5CE  4A           LSR A
//   $B6:E5CF  5D 69 0C     EOR $0C69,X
//   $B6:E5D2  0A           ASL A
//   $B6:E5D3  10 06        BPL $E5DB
//   $B6:E5D5  BD 91 14     LDA $1491,X
//   $B6:E5D8  9D 19 0B     STA $0B19,X
//   $B6:E5DB  BD 19 0B     LDA $0B19,X
//   $B6:E5DE  DD C1 0F     CMP $0FC1,X
//   $B6:E5E1  F0 06        BEQ $E5E9
//   $B6:E5E3  6A           ROR A
//   $B6:E5E4  5D 25 0F     EOR $0F25,X
//   $B6:E5E7  10 1C        BPL $E605
//   $B6:E5E9  A9 40 00     LDA #$0040
//   $B6:E5EC  A0 0C 00     LDY #$000C
//   $B6:E5EF  3C 25 0F     BIT $0F25,X
//   $B6:E5F2  30 06        BMI $E5FA
//   $B6:E5F4  A9 C0 FF     LDA #$FFC0
//   $B6:E5F7  A0 F4 FF     LDY #$FFF4
//   $B6:E5FA  9D 25 0F     STA $0F25,X
//   $B6:E5FD  98           TYA
//   $B6:E5FE  18           CLC
//   $B6:E5FF  7D C1 0F     ADC $0FC1,X
//   $B6:E602  9D C1 0F     STA $0FC1,X
//   $B6:E605  22 9C 9B 80  JSL $80:9B9C
//   $B6:E609  BD 19 0B     LDA $0B19,X
//   $B6:E60C  18           CLC
//   $B6:E60D  65 28        ADC $28
//   $B6:E60F  29 03 00     AND #$0003
//   $B6:E612  F0 04        BEQ $E618
//   $B6:E614  22 4D FA BF  JSL $BF:FA4D
//   $B6:E618  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E592_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E592_M0X0", 0xB6E592);

    KIT_BLOCK(0xB6E592, kit_cycles(kW16, kW16, {0xA6, 0xBC, 0xBD, 0x38, 0xFD, 0x18, 0x79, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E592, 0x82))); // $B6:E592  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E592, 0x0DED))); // $B6:E594  LDY $0DED,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E592, 0x0BC1))); // $B6:E597  LDA $0BC1,X
    kit_sec(cpu);                                                        // $B6:E59A  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E592, 0x0FF5))); // $B6:E59B  SBC $0FF5,X
    kit_clc(cpu);                                                        // $B6:E59E  CLC
    kit_adc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E592, 0x0FF5))); // $B6:E59F  ADC $0FF5,Y
    if (kit_branch(cpu, 0xB6E592, !cpu->flag_n)) goto block_E5B1;        // $B6:E5A2  BPL $E5B1

    KIT_BLOCK(0xB6E5A4, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0059);                                              // $B6:E5A4  LDA #$0059
    KIT_JSL(lbl::Sound_QueueSFX_Alt_Far, 0xB6E5A7);                      // $B6:E5A7  JSL $BF:FAF6

    KIT_BLOCK(0xB6E5AB, kit_cycles(kW16, kW16, {0xB9, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E5AB, 0x0EF1))); // $B6:E5AB  LDA $0EF1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a);                       // $B6:E5AE  STA $0F8D,X

block_E5B1:
    KIT_BLOCK(0xB6E5B1, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E5B1, 0x0F8D))); // $B6:E5B1  LDA $0F8D,X
    kit_sec(cpu);                                                        // $B6:E5B4  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x0004);                             // $B6:E5B5  SBC #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a);                       // $B6:E5B8  STA $0F8D,X
    kit_lda16(cpu, 0x0001);                                              // $B6:E5BB  LDA #$0001
    KIT_JSL(lbl::CODE_BFB1CD, 0xB6E5BE);                                 // $B6:E5BE  JSL $BF:B1CD

    KIT_BLOCK(0xB6E5C2, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity_Map, 0xB6E5C2);                    // $B6:E5C2  JSR $9390

    KIT_BLOCK(0xB6E5C5, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xDD, 0x6A, 0x4A, 0x5D, 0x0A, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E5C5, 0x82))); // $B6:E5C5  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E5C5, 0x1491))); // $B6:E5C7  LDA $1491,X
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E5C5, 0x0B19))); // $B6:E5CA  CMP $0B19,X
    kit_ror_a16<kNoFlags>(cpu);                                          // $B6:E5CD  ROR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:E5CE  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E5C5, 0x0C69))); // $B6:E5CF  EOR $0C69,X
    kit_asl_a16<kFlagN>(cpu);                                            // $B6:E5D2  ASL A
    if (kit_branch(cpu, 0xB6E5C5, !cpu->flag_n)) goto block_E5DB;        // $B6:E5D3  BPL $E5DB

    KIT_BLOCK(0xB6E5D5, kit_cycles(kW16, kW16, {0xBD, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E5D5, 0x1491))); // $B6:E5D5  LDA $1491,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:E5D8  STA $0B19,X

block_E5DB:
    KIT_BLOCK(0xB6E5DB, kit_cycles(kW16, kW16, {0xBD, 0xDD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E5DB, 0x0B19))); // $B6:E5DB  LDA $0B19,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E5DB, 0x0FC1))); // $B6:E5DE  CMP $0FC1,X
    if (kit_branch(cpu, 0xB6E5DB, cpu->flag_z)) goto block_E5E9;         // $B6:E5E1  BEQ $E5E9

    KIT_BLOCK(0xB6E5E3, kit_cycles(kW16, kW16, {0x6A, 0x5D, 0x10}));
    kit_ror_a16<kFlagC>(cpu);                                            // $B6:E5E3  ROR A
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E5E3, 0x0F25)));  // $B6:E5E4  EOR $0F25,X
    if (kit_branch(cpu, 0xB6E5E3, !cpu->flag_n)) goto block_E605;        // $B6:E5E7  BPL $E605

block_E5E9:
    KIT_BLOCK(0xB6E5E9, kit_cycles(kW16, kW16, {0xA9, 0xA0, 0x3C, 0x30}));
    kit_lda16<kNoFlags>(cpu, 0x0040);                                    // $B6:E5E9  LDA #$0040
    kit_ldy16<kNoFlags>(cpu, 0x000C);                                    // $B6:E5EC  LDY #$000C
    kit_bit16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E5E9, 0x0F25))); // $B6:E5EF  BIT $0F25,X
    if (kit_branch(cpu, 0xB6E5E9, cpu->flag_n)) goto block_E5FA;         // $B6:E5F2  BMI $E5FA

    KIT_BLOCK(0xB6E5F4, kit_cycles(kW16, kW16, {0xA9, 0xA0}));
    kit_lda16<kNoFlags>(cpu, 0xFFC0);                                    // $B6:E5F4  LDA #$FFC0
    kit_ldy16<kNoFlags>(cpu, 0xFFF4);                                    // $B6:E5F7  LDY #$FFF4

block_E5FA:
    KIT_BLOCK(0xB6E5FA, kit_cycles(kW16, kW16, {0x9D, 0x98, 0x18, 0x7D, 0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $B6:E5FA  STA $0F25,X
    kit_tya16<kNoFlags>(cpu);                                            // $B6:E5FD  TYA
    kit_clc(cpu);                                                        // $B6:E5FE  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E5FA, 0x0FC1)));  // $B6:E5FF  ADC $0FC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0FC1), cpu->a);                       // $B6:E602  STA $0FC1,X

block_E605:
    KIT_BLOCK(0xB6E605, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6E605);                   // $B6:E605  JSL $80:9B9C

    KIT_BLOCK(0xB6E609, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x65, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E609, 0x0B19))); // $B6:E609  LDA $0B19,X
    kit_clc(cpu);                                                        // $B6:E60C  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E609, 0x28))); // $B6:E60D  ADC $28
    kit_and16(cpu, 0x0003);                                              // $B6:E60F  AND #$0003
    if (kit_branch(cpu, 0xB6E609, cpu->flag_z)) goto block_E618;         // $B6:E612  BEQ $E618

    KIT_BLOCK(0xB6E614, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFFA4D, 0xB6E614);                                 // $B6:E614  JSL $BF:FA4D

block_E618:
    KIT_BLOCK(0xB6E618, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6E618);                                                   // $B6:E618  RTS
}
