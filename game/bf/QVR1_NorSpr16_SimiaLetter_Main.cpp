// Main routine of sprite type $16, the letter item (animation number $0105
// to $0108 tells the letter). Freed at once (JML Sprite_Despawn) when bit 4
// of the letter flags or its own letter bit is set. Lying in place (state
// 0) it tests the active hero with hitbox record 8 and mask $0043, and in
// frames with FrameCounter + 1 a multiple of 16 (while SpritePassFlags has
// no bit but bit 0) spawns an effect sprite ($B5:8C5F) moved by -8..+23 on
// each axis; then the off-screen check. Touched, or with a non-zero state:
// the letter show timer = $FFFF and, for a known letter, its display spawned
// (carry not tested: a failed spawn leaves dp $86 = 0, as the console
// does), the display's sound, the placement entry marked used and the slot
// freed. An unknown letter only writes the timer.
//
// free bytes: $BF:D65E $BF:D67F $BF:D6B1 $BF:D6E0 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:D69E $28 direct page, not absolute $0028 (shortest)
// free bytes: $BF:D6AF $BF:D709 $86 direct page, not absolute $0086 (shortest)
// stated at: $BF:D656 block
// stated at: $BF:D65E block
// stated at: $BF:D669 block
// stated at: $BF:D66F block
// stated at: $BF:D675 block
// stated at: $BF:D676 block
// stated at: $BF:D67B block
// stated at: $BF:D67B JML Sprite_Despawn
// stated at: $BF:D67F block
// stated at: $BF:D686 block
// stated at: $BF:D689 JSL CODE_BBA4C8
// stated at: $BF:D68D block
// stated at: $BF:D690 JSL CODE_BBA574
// stated at: $BF:D694 block
// stated at: $BF:D696 block
// stated at: $BF:D69E block
// stated at: $BF:D6A6 block
// stated at: $BF:D6A9 JSL CODE_B5801C
// stated at: $BF:D6AD block
// stated at: $BF:D6AF block
// stated at: $BF:D6B3 JSR CODE_BFFA51
// stated at: $BF:D6B6 block
// stated at: $BF:D6C4 JSR CODE_BFFA51
// stated at: $BF:D6C7 block
// stated at: $BF:D6D5 block
// stated at: $BF:D6D5 JSL CODE_BDF4DF
// stated at: $BF:D6D9 block
// stated at: $BF:D6D9 RTL
// stated at: $BF:D6DA block
// stated at: $BF:D6ED block
// stated at: $BF:D6F5 block
// stated at: $BF:D6FD block
// stated at: $BF:D705 block
// stated at: $BF:D705 JSL CODE_B58037
// stated at: $BF:D709 block
// stated at: $BF:D70B JSR CODE_BFD717
// stated at: $BF:D70E block
// stated at: $BF:D70E JSL CODE_BCBC37
// stated at: $BF:D712 block
// stated at: $BF:D712 JSL Sprite_Despawn
// stated at: $BF:D716 block
// stated at: $BF:D716 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its 29 blocks, call sites
// and returns ($D6D9, $D716) fix every instruction length.
//
//   $BF:D656  A9 10 00     LDA #$0010
//   $BF:D659  2C 7F 05     BIT $057F
//   $BF:D65C  D0 1D        BNE $D67B
//   $BF:D65E  A6 82        LDX $82
//   $BF:D660  4A           LSR A
//   $BF:D661  BC D1 10     LDY $10D1,X
//   $BF:D664  C0 05 01     CPY #$0105
//   $BF:D667  F0 0D        BEQ $D676
//   $BF:D669  4A           LSR A
//   $BF:D66A  C0 06 01     CPY #$0106
//   $BF:D66D  F0 07        BEQ $D676
//   $BF:D66F  4A           LSR A
//   $BF:D670  C0 07 01     CPY #$0107
//   $BF:D673  F0 01        BEQ $D676
//   $BF:D675  4A           LSR A
//   $BF:D676  2C 7F 05     BIT $057F
//   $BF:D679  F0 04        BEQ $D67F
//   $BF:D67B  5C 76 F4 BD  JML $BD:F476
//   $BF:D67F  A6 82        LDX $82
//   $BF:D681  BD 29 10     LDA $1029,X
//   $BF:D684  D0 54        BNE $D6DA
//   $BF:D686  A9 08 00     LDA #$0008
//   $BF:D689  22 C8 A4 BB  JSL $BB:A4C8
//   $BF:D68D  A9 43 00     LDA #$0043
//   $BF:D690  22 74 A5 BB  JSL $BB:A574
//   $BF:D694  B0 44        BCS $D6DA
//   $BF:D696  AD 29 19     LDA $1929
//   $BF:D699  29 FE FF     AND #$FFFE
//   $BF:D69C  D0 37        BNE $D6D5
//   $BF:D69E  A5 28        LDA $28
//   $BF:D6A0  1A           INC A
//   $BF:D6A1  29 0F 00     AND #$000F
//   $BF:D6A4  D0 2F        BNE $D6D5
//   $BF:D6A6  A0 5F 8C     LDY #$8C5F
//   $BF:D6A9  22 1C 80 B5  JSL $B5:801C
//   $BF:D6AD  B0 26        BCS $D6D5
//   $BF:D6AF  A4 86        LDY $86
//   $BF:D6B1  A6 82        LDX $82
//   $BF:D6B3  20 51 FA     JSR $FA51
//   $BF:D6B6  29 1F 00     AND #$001F
//   $BF:D6B9  38           SEC
//   $BF:D6BA  E9 08 00     SBC #$0008
//   $BF:D6BD  18           CLC
//   $BF:D6BE  79 19 0B     ADC $0B19,Y
//   $BF:D6C1  99 19 0B     STA $0B19,Y
//   $BF:D6C4  20 51 FA     JSR $FA51
//   $BF:D6C7  29 1F 00     AND #$001F
//   $BF:D6CA  38           SEC
//   $BF:D6CB  E9 08 00     SBC #$0008
//   $BF:D6CE  18           CLC
//   $BF:D6CF  79 C1 0B     ADC $0BC1,Y
//   $BF:D6D2  99 C1 0B     STA $0BC1,Y
//   $BF:D6D5  22 DF F4 BD  JSL $BD:F4DF
//   $BF:D6D9  6B           RTL
//   $BF:D6DA  A9 FF FF     LDA #$FFFF
//   $BF:D6DD  8D 05 1B     STA $1B05
//   $BF:D6E0  A6 82        LDX $82
//   $BF:D6E2  BD D1 10     LDA $10D1,X
//   $BF:D6E5  A0 2F 87     LDY #$872F
//   $BF:D6E8  C9 05 01     CMP #$0105
//   $BF:D6EB  F0 18        BEQ $D705
//   $BF:D6ED  A0 45 87     LDY #$8745
//   $BF:D6F0  C9 06 01     CMP #$0106
//   $BF:D6F3  F0 10        BEQ $D705
//   $BF:D6F5  A0 5B 87     LDY #$875B
//   $BF:D6F8  C9 07 01     CMP #$0107
//   $BF:D6FB  F0 08        BEQ $D705
//   $BF:D6FD  A0 71 87     LDY #$8771
//   $BF:D700  C9 08 01     CMP #$0108
//   $BF:D703  D0 11        BNE $D716
//   $BF:D705  22 37 80 B5  JSL $B5:8037
//   $BF:D709  A6 86        LDX $86
//   $BF:D70B  20 17 D7     JSR $D717
//   $BF:D70E  22 37 BC BC  JSL $BC:BC37
//   $BF:D712  22 76 F4 BD  JSL $BD:F476
//   $BF:D716  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr16_SimiaLetter_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr16_SimiaLetter_Main_M0X0", 0xBFD656);

    KIT_BLOCK(0xBFD656, kit_cycles(kW16, kW16, {0xA9, 0x2C, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x0010);                                    // $BF:D656  LDA #$0010
    kit_bit16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057F)));                 // $BF:D659  BIT $057F
    if (kit_branch(cpu, 0xBFD656, !cpu->flag_z)) goto block_D67B;        // $BF:D65C  BNE $D67B

    KIT_BLOCK(0xBFD65E, kit_cycles(kW16, kW16, {0xA6, 0x4A, 0xBC, 0xC0, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD65E, 0x82))); // $BF:D65E  LDX $82
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:D660  LSR A
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD65E, 0x10D1))); // $BF:D661  LDY $10D1,X
    kit_cpy16<kFlagZ | kFlagC>(cpu, 0x0105);                             // $BF:D664  CPY #$0105
    if (kit_branch(cpu, 0xBFD65E, cpu->flag_z)) goto block_D676;         // $BF:D667  BEQ $D676

    KIT_BLOCK(0xBFD669, kit_cycles(kW16, kW16, {0x4A, 0xC0, 0xF0}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:D669  LSR A
    kit_cpy16<kFlagZ | kFlagC>(cpu, 0x0106);                             // $BF:D66A  CPY #$0106
    if (kit_branch(cpu, 0xBFD669, cpu->flag_z)) goto block_D676;         // $BF:D66D  BEQ $D676

    KIT_BLOCK(0xBFD66F, kit_cycles(kW16, kW16, {0x4A, 0xC0, 0xF0}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:D66F  LSR A
    kit_cpy16<kFlagZ | kFlagC>(cpu, 0x0107);                             // $BF:D670  CPY #$0107
    if (kit_branch(cpu, 0xBFD66F, cpu->flag_z)) goto block_D676;         // $BF:D673  BEQ $D676

    KIT_BLOCK(0xBFD675, kit_cycles(kW16, kW16, {0x4A}));
    kit_lsr_a16<kFlagC>(cpu);                                            // $BF:D675  LSR A

block_D676:
    KIT_BLOCK(0xBFD676, kit_cycles(kW16, kW16, {0x2C, 0xF0}));
    kit_bit16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057F)));                 // $BF:D676  BIT $057F
    if (kit_branch(cpu, 0xBFD676, cpu->flag_z)) goto block_D67F;         // $BF:D679  BEQ $D67F

block_D67B:
    KIT_BLOCK(0xBFD67B, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Sprite_Despawn, 0xBFD67B);                              // $BF:D67B  JML $BD:F476

block_D67F:
    KIT_BLOCK(0xBFD67F, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD67F, 0x82))); // $BF:D67F  LDX $82
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD67F, 0x1029))); // $BF:D681  LDA $1029,X
    if (kit_branch(cpu, 0xBFD67F, !cpu->flag_z)) goto block_D6DA;        // $BF:D684  BNE $D6DA

    KIT_BLOCK(0xBFD686, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0008);                                              // $BF:D686  LDA #$0008
    KIT_JSL(lbl::CODE_BBA4C8, 0xBFD689);                                 // $BF:D689  JSL $BB:A4C8

    KIT_BLOCK(0xBFD68D, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0043);                                              // $BF:D68D  LDA #$0043
    KIT_JSL(lbl::CODE_BBA574, 0xBFD690);                                 // $BF:D690  JSL $BB:A574

    KIT_BLOCK(0xBFD694, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFD694, cpu->flag_c)) goto block_D6DA;         // $BF:D694  BCS $D6DA

    KIT_BLOCK(0xBFD696, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1929)));       // $BF:D696  LDA $1929
    kit_and16(cpu, 0xFFFE);                                              // $BF:D699  AND #$FFFE
    if (kit_branch(cpu, 0xBFD696, !cpu->flag_z)) goto block_D6D5;        // $BF:D69C  BNE $D6D5

    KIT_BLOCK(0xBFD69E, kit_cycles(kW16, kW16, {0xA5, 0x1A, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD69E, 0x28))); // $BF:D69E  LDA $28
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:D6A0  INC A
    kit_and16(cpu, 0x000F);                                              // $BF:D6A1  AND #$000F
    if (kit_branch(cpu, 0xBFD69E, !cpu->flag_z)) goto block_D6D5;        // $BF:D6A4  BNE $D6D5

    KIT_BLOCK(0xBFD6A6, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8C5F);                                              // $BF:D6A6  LDY #$8C5F
    KIT_JSL(lbl::CODE_B5801C, 0xBFD6A9);                                 // $BF:D6A9  JSL $B5:801C

    KIT_BLOCK(0xBFD6AD, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFD6AD, cpu->flag_c)) goto block_D6D5;         // $BF:D6AD  BCS $D6D5

    KIT_BLOCK(0xBFD6AF, kit_cycles(kW16, kW16, {0xA4, 0xA6, 0x20}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD6AF, 0x86))); // $BF:D6AF  LDY $86
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD6AF, 0x82)));        // $BF:D6B1  LDX $82
    KIT_JSR(lbl::CODE_BFFA51, 0xBFD6B3);                                 // $BF:D6B3  JSR $FA51

    KIT_BLOCK(0xBFD6B6, kit_cycles(kW16, kW16, {0x29, 0x38, 0xE9, 0x18, 0x79, 0x99, 0x20}));
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $BF:D6B6  AND #$001F
    kit_sec(cpu);                                                        // $BF:D6B9  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0008);                                    // $BF:D6BA  SBC #$0008
    kit_clc(cpu);                                                        // $BF:D6BD  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD6B6, 0x0B19)));  // $BF:D6BE  ADC $0B19,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $BF:D6C1  STA $0B19,Y
    KIT_JSR(lbl::CODE_BFFA51, 0xBFD6C4);                                 // $BF:D6C4  JSR $FA51

    KIT_BLOCK(0xBFD6C7, kit_cycles(kW16, kW16, {0x29, 0x38, 0xE9, 0x18, 0x79, 0x99}));
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $BF:D6C7  AND #$001F
    kit_sec(cpu);                                                        // $BF:D6CA  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0008);                                    // $BF:D6CB  SBC #$0008
    kit_clc(cpu);                                                        // $BF:D6CE  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD6C7, 0x0BC1)));  // $BF:D6CF  ADC $0BC1,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $BF:D6D2  STA $0BC1,Y

block_D6D5:
    KIT_BLOCK(0xBFD6D5, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4DF, 0xBFD6D5);                                 // $BF:D6D5  JSL $BD:F4DF

    KIT_BLOCK(0xBFD6D9, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD6D9);                                                   // $BF:D6D9  RTL

block_D6DA:
    KIT_BLOCK(0xBFD6DA, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA6, 0xBD, 0xA0, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:D6DA  LDA #$FFFF
    kit_wr16(cpu, kit_abs(cpu, 0x1B05), cpu->a);                         // $BF:D6DD  STA $1B05
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD6DA, 0x82))); // $BF:D6E0  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD6DA, 0x10D1))); // $BF:D6E2  LDA $10D1,X
    kit_ldy16<kNoFlags>(cpu, 0x872F);                                    // $BF:D6E5  LDY #$872F
    kit_cmp16(cpu, 0x0105);                                              // $BF:D6E8  CMP #$0105
    if (kit_branch(cpu, 0xBFD6DA, cpu->flag_z)) goto block_D705;         // $BF:D6EB  BEQ $D705

    KIT_BLOCK(0xBFD6ED, kit_cycles(kW16, kW16, {0xA0, 0xC9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, 0x8745);                                    // $BF:D6ED  LDY #$8745
    kit_cmp16(cpu, 0x0106);                                              // $BF:D6F0  CMP #$0106
    if (kit_branch(cpu, 0xBFD6ED, cpu->flag_z)) goto block_D705;         // $BF:D6F3  BEQ $D705

    KIT_BLOCK(0xBFD6F5, kit_cycles(kW16, kW16, {0xA0, 0xC9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, 0x875B);                                    // $BF:D6F5  LDY #$875B
    kit_cmp16(cpu, 0x0107);                                              // $BF:D6F8  CMP #$0107
    if (kit_branch(cpu, 0xBFD6F5, cpu->flag_z)) goto block_D705;         // $BF:D6FB  BEQ $D705

    KIT_BLOCK(0xBFD6FD, kit_cycles(kW16, kW16, {0xA0, 0xC9, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, 0x8771);                                    // $BF:D6FD  LDY #$8771
    kit_cmp16(cpu, 0x0108);                                              // $BF:D700  CMP #$0108
    if (kit_branch(cpu, 0xBFD6FD, !cpu->flag_z)) goto block_D716;        // $BF:D703  BNE $D716

block_D705:
    KIT_BLOCK(0xBFD705, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B58037, 0xBFD705);                                 // $BF:D705  JSL $B5:8037

    KIT_BLOCK(0xBFD709, kit_cycles(kW16, kW16, {0xA6, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD709, 0x86)));        // $BF:D709  LDX $86
    KIT_JSR(lbl::CODE_BFD717, 0xBFD70B);                                 // $BF:D70B  JSR $D717

    KIT_BLOCK(0xBFD70E, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCBC37, 0xBFD70E);                                 // $BF:D70E  JSL $BC:BC37

    KIT_BLOCK(0xBFD712, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_Despawn, 0xBFD712);                              // $BF:D712  JSL $BD:F476

block_D716:
    KIT_BLOCK(0xBFD716, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD716);                                                   // $BF:D716  RTL
}
