// State 2 of the checkpoint barrel, the countdown with the heroes inside:
// $13E9 counts down once per run. While it is 0 or more the barrel shakes on
// even frames (FrameCounter bit 0 clear): x XOR 8 below 6, XOR 4 from 6 to
// 17, XOR 1 from 18 to 47, none from 48 on. When it turns negative (the 61st
// run) the barrel breaks: progress byte from $1375, the heroes' states given
// back (CODE_B6F76F), the strike with hitbox record $0D, the slot freed, the
// five break objects and sound $14.
//
// Bytes reconstructed from the routine's steps; its block starts and call sites
// fix every instruction length.
// Not fixed by them: the order of the three limit tests (6, 18, 48) and the
// shared RTL at $B6:F735 that the odd frame and the no-shake case reach.
//
// extent: $B6:F717-$F76E, the routine's stated addresses
// free bytes: $B6:F717 $B6:F74A $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:F71E $28 direct page, not absolute $0028 (shortest)
// free bytes: $B6:F74F $2E direct page, not absolute $002E (shortest)
// free bytes: $B6:F739 $B6:F73E BRA, not JMP (shortest)
// stated at: $B6:F71E block
// stated at: $B6:F723 block
// stated at: $B6:F72B block
// stated at: $B6:F730 block
// stated at: $B6:F735 block
// stated at: $B6:F736 block
// stated at: $B6:F73B block
// stated at: $B6:F740 block
// stated at: $B6:F743 block
// stated at: $B6:F74A block
// stated at: $B6:F751 JSL CODE_BCB952
// stated at: $B6:F755 block
// stated at: $B6:F755 JSR CODE_B6F76F
// stated at: $B6:F758 block
// stated at: $B6:F75B JSL CODE_BFD2A7
// stated at: $B6:F75F block
// stated at: $B6:F75F JSL Sprite_Despawn
// stated at: $B6:F763 block
// stated at: $B6:F763 JSL CODE_BFD27F
// stated at: $B6:F767 block
// stated at: $B6:F76A JSL Sound_QueueSFX_Far
// stated at: $B6:F76E block
//
// precision: reconstructed
//
//   $B6:F717  A6 82        LDX $82
//   $B6:F719  DE E9 13     DEC $13E9,X
//   $B6:F71C  30 2C        BMI $F74A
//   $B6:F71E  A5 28        LDA $28
//   $B6:F720  4A           LSR A
//   $B6:F721  B0 12        BCS $F735
//   $B6:F723  BD E9 13     LDA $13E9,X
//   $B6:F726  C9 06 00     CMP #$0006
//   $B6:F729  30 0B        BMI $F736
//   $B6:F72B  C9 12 00     CMP #$0012
//   $B6:F72E  30 0B        BMI $F73B
//   $B6:F730  C9 30 00     CMP #$0030
//   $B6:F733  30 0B        BMI $F740
//   $B6:F735  6B           RTL
//   $B6:F736  A9 08 00     LDA #$0008
//   $B6:F739  80 08        BRA $F743
//   $B6:F73B  A9 04 00     LDA #$0004
//   $B6:F73E  80 03        BRA $F743
//   $B6:F740  A9 01 00     LDA #$0001
//   $B6:F743  5D 19 0B     EOR $0B19,X
//   $B6:F746  9D 19 0B     STA $0B19,X
//   $B6:F749  6B           RTL
//   $B6:F74A  A6 82        LDX $82
//   $B6:F74C  BD 75 13     LDA $1375,X
//   $B6:F74F  85 2E        STA $2E
//   $B6:F751  22 52 B9 BC  JSL $BC:B952
//   $B6:F755  20 6F F7     JSR $F76F
//   $B6:F758  A9 0D 00     LDA #$000D
//   $B6:F75B  22 A7 D2 BF  JSL $BF:D2A7
//   $B6:F75F  22 76 F4 BD  JSL $BD:F476
//   $B6:F763  22 7F D2 BF  JSL $BF:D27F
//   $B6:F767  A9 14 00     LDA #$0014
//   $B6:F76A  22 09 FB BF  JSL $BF:FB09
//   $B6:F76E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F717_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F717_M0X0", 0xB6F717);

    KIT_BLOCK(0xB6F717, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F717, 0x82))); // $B6:F717  LDX $82
    kit_dec16<kFlagN>(cpu, kit_abs_x(cpu, 0x13E9));                      // $B6:F719  DEC $13E9,X
    if (kit_branch(cpu, 0xB6F717, cpu->flag_n)) goto block_F74A;         // $B6:F71C  BMI $F74A

    KIT_BLOCK(0xB6F71E, kit_cycles(kW16, kW16, {0xA5, 0x4A, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F71E, 0x28))); // $B6:F71E  LDA $28
    kit_lsr_a16(cpu);                                                    // $B6:F720  LSR A
    if (kit_branch(cpu, 0xB6F71E, cpu->flag_c)) goto block_F735;         // $B6:F721  BCS $F735

    KIT_BLOCK(0xB6F723, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F723, 0x13E9))); // $B6:F723  LDA $13E9,X
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0006);                             // $B6:F726  CMP #$0006
    if (kit_branch(cpu, 0xB6F723, cpu->flag_n)) goto block_F736;         // $B6:F729  BMI $F736

    KIT_BLOCK(0xB6F72B, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0012);                             // $B6:F72B  CMP #$0012
    if (kit_branch(cpu, 0xB6F72B, cpu->flag_n)) goto block_F73B;         // $B6:F72E  BMI $F73B

    KIT_BLOCK(0xB6F730, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, 0x0030);                                              // $B6:F730  CMP #$0030
    if (kit_branch(cpu, 0xB6F730, cpu->flag_n)) goto block_F740;         // $B6:F733  BMI $F740

block_F735:
    KIT_BLOCK(0xB6F735, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6F735);                                                   // $B6:F735  RTL

block_F736:
    KIT_BLOCK(0xB6F736, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0008);                                              // $B6:F736  LDA #$0008
    goto block_F743;                                                     // $B6:F739  BRA $F743

block_F73B:
    KIT_BLOCK(0xB6F73B, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0004);                                              // $B6:F73B  LDA #$0004
    goto block_F743;                                                     // $B6:F73E  BRA $F743

block_F740:
    KIT_BLOCK(0xB6F740, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $B6:F740  LDA #$0001

block_F743:
    KIT_BLOCK(0xB6F743, kit_cycles(kW16, kW16, {0x5D, 0x9D, 0x6B}));
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F743, 0x0B19)));  // $B6:F743  EOR $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:F746  STA $0B19,X
    KIT_RTL(0xB6F749);                                                   // $B6:F749  RTL

block_F74A:
    KIT_BLOCK(0xB6F74A, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x85, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F74A, 0x82))); // $B6:F74A  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F74A, 0x1375)));  // $B6:F74C  LDA $1375,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6F74A, 0x2E), cpu->a);                // $B6:F74F  STA $2E
    KIT_JSL(lbl::CODE_BCB952, 0xB6F751);                                 // $B6:F751  JSL $BC:B952

    KIT_BLOCK(0xB6F755, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6F76F, 0xB6F755);                                 // $B6:F755  JSR $F76F

    KIT_BLOCK(0xB6F758, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000D);                                              // $B6:F758  LDA #$000D
    KIT_JSL(lbl::CODE_BFD2A7, 0xB6F75B);                                 // $B6:F75B  JSL $BF:D2A7

    KIT_BLOCK(0xB6F75F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_Despawn, 0xB6F75F);                              // $B6:F75F  JSL $BD:F476

    KIT_BLOCK(0xB6F763, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFD27F, 0xB6F763);                                 // $B6:F763  JSL $BF:D27F

    KIT_BLOCK(0xB6F767, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0014);                                              // $B6:F767  LDA #$0014
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB6F76A);                          // $B6:F76A  JSL $BF:FB09

    KIT_BLOCK(0xB6F76E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6F76E);                                                   // $B6:F76E  RTL
}
