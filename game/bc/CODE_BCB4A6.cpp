// Pad-driven positioning mode, one frame (RTL): step word $1E3F = 1; dp $7E
// and $80 = the held and newly pressed buttons of pad 1. A new press of Start
// leaves: $1A6D and $1A6B = 0, then CODE_BFBF2E steps ReturnEntranceNumber by
// Up or Down (carry set) and the game-flow sequence restarts from the step
// table $81E9 (CODE_8081C5), or with neither held moves to its next step
// (CODE_8081C1). Otherwise CurrentSpriteSlot = X = 2, the step is 8 while Y is
// held, and by the held buttons: the d-pad runs the position handlers, or with
// B or X held the hitbox handlers (Up before Down, Left before Right), then L
// and R the frame steppers, Select the flip toggle and Start CODE_BCB040. Each
// test reads $0500 again; the handlers get A = the button bit and X as the
// previous handler left it.
//
// The bytes are reconstructed from the routine's steps.
// gap: $BC:B556-$B575 after the BRA at $BC:B554, reached by no path; the steps do not fix these bytes
// free bytes: $BC:B4A6-$B5A2 the forms of the steps: the shortest that spell them (shortest)
// stated at: $BC:B4C4 JSL CODE_BFBF2E
// stated at: $BC:B4C8 block
//
// precision: reconstructed
//
//   $BC:B4A6  A9 01 00     LDA #$0001
//   $BC:B4A9  8D 3F 1E     STA $1E3F
//   $BC:B4AC  AD 00 05     LDA $0500
//   $BC:B4AF  85 7E        STA $7E
//   $BC:B4B1  AD 04 05     LDA $0504
//   $BC:B4B4  85 80        STA $80
//   $BC:B4B6  AD 04 05     LDA $0504
//   $BC:B4B9  29 00 10     AND #$1000
//   $BC:B4BC  F0 19        BEQ $B4D7
//   $BC:B4BE  9C 6D 1A     STZ $1A6D
//   $BC:B4C1  9C 6B 1A     STZ $1A6B
//   $BC:B4C4  22 2E BF BF  JSL $BF:BF2E
//   $BC:B4C8  B0 05        BCS $B4CF
//   $BC:B4CA  22 C1 81 80  JSL $80:81C1
//   $BC:B4CE  6B           RTL
//   $BC:B4CF  A9 E9 81     LDA #$81E9
//   $BC:B4D2  22 C5 81 80  JSL $80:81C5
//   $BC:B4D6  6B           RTL
//   $BC:B4D7  A2 02 00     LDX #$0002
//   $BC:B4DA  86 82        STX $82
//   $BC:B4DC  AD 00 05     LDA $0500
//   $BC:B4DF  29 00 40     AND #$4000
//   $BC:B4E2  F0 06        BEQ $B4EA
//   $BC:B4E4  A9 08 00     LDA #$0008
//   $BC:B4E7  8D 3F 1E     STA $1E3F
//   $BC:B4EA  AD 00 05     LDA $0500
//   $BC:B4ED  29 40 80     AND #$8040
//   $BC:B4F0  D0 32        BNE $B524
//   $BC:B4F2  AD 00 05     LDA $0500
//   $BC:B4F5  29 00 08     AND #$0800
//   $BC:B4F8  F0 05        BEQ $B4FF
//   $BC:B4FA  20 34 B6     JSR $B634
//   $BC:B4FD  80 0B        BRA $B50A
//   $BC:B4FF  AD 00 05     LDA $0500
//   $BC:B502  29 00 04     AND #$0400
//   $BC:B505  F0 03        BEQ $B50A
//   $BC:B507  20 41 B6     JSR $B641
//   $BC:B50A  AD 00 05     LDA $0500
//   $BC:B50D  29 00 02     AND #$0200
//   $BC:B510  F0 05        BEQ $B517
//   $BC:B512  20 54 B6     JSR $B654
//   $BC:B515  80 5F        BRA $B576
//   $BC:B517  AD 00 05     LDA $0500
//   $BC:B51A  29 00 01     AND #$0100
//   $BC:B51D  F0 57        BEQ $B576
//   $BC:B51F  20 67 B6     JSR $B667
//   $BC:B522  80 52        BRA $B576
//   $BC:B524  AD 00 05     LDA $0500
//   $BC:B527  29 00 08     AND #$0800
//   $BC:B52A  F0 05        BEQ $B531
//   $BC:B52C  20 B8 B5     JSR $B5B8
//   $BC:B52F  80 0B        BRA $B53C
//   $BC:B531  AD 00 05     LDA $0500
//   $BC:B534  29 00 04     AND #$0400
//   $BC:B537  F0 03        BEQ $B53C
//   $BC:B539  20 D7 B5     JSR $B5D7
//   $BC:B53C  AD 00 05     LDA $0500
//   $BC:B53F  29 00 02     AND #$0200
//   $BC:B542  F0 05        BEQ $B549
//   $BC:B544  20 F6 B5     JSR $B5F6
//   $BC:B547  80 2D        BRA $B576
//   $BC:B549  AD 00 05     LDA $0500
//   $BC:B54C  29 00 01     AND #$0100
//   $BC:B54F  F0 25        BEQ $B576
//   $BC:B551  20 15 B6     JSR $B615
//   $BC:B554  80 20        BRA $B576
//
//   $BC:B576  AD 00 05     LDA $0500
//   $BC:B579  29 20 00     AND #$0020
//   $BC:B57C  F0 03        BEQ $B581
//   $BC:B57E  20 74 B6     JSR $B674
//   $BC:B581  AD 00 05     LDA $0500
//   $BC:B584  29 10 00     AND #$0010
//   $BC:B587  F0 03        BEQ $B58C
//   $BC:B589  20 A9 B6     JSR $B6A9
//   $BC:B58C  AD 00 05     LDA $0500
//   $BC:B58F  29 00 20     AND #$2000
//   $BC:B592  F0 03        BEQ $B597
//   $BC:B594  20 A3 B5     JSR $B5A3
//   $BC:B597  AD 00 05     LDA $0500
//   $BC:B59A  29 00 10     AND #$1000
//   $BC:B59D  F0 03        BEQ $B5A2
//   $BC:B59F  20 40 B0     JSR $B040
//   $BC:B5A2  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB4A6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB4A6_M0X0", 0xBCB4A6);

    KIT_BLOCK(0xBCB4A6, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xAD, 0x85, 0xAD, 0x85, 0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                              // $BC:B4A6  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x1E3F), cpu->a);                   // $BC:B4A9  STA $1E3F
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500))); // $BC:B4AC  LDA $0500
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB4A6, 0x7E), cpu->a);          // $BC:B4AF  STA $7E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504))); // $BC:B4B1  LDA $0504
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB4A6, 0x80), cpu->a);          // $BC:B4B4  STA $80
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504))); // $BC:B4B6  LDA $0504
    kit_and16(cpu, 0x1000);                                        // $BC:B4B9  AND #$1000
    if (kit_branch(cpu, 0xBCB4A6, cpu->flag_z)) goto block_B4D7;   // $BC:B4BC  BEQ $B4D7

    KIT_BLOCK(0xBCB4BE, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, 0x1A6D), 0);                        // $BC:B4BE  STZ $1A6D
    kit_wr16(cpu, kit_abs(cpu, 0x1A6B), 0);                        // $BC:B4C1  STZ $1A6B
    KIT_JSL(lbl::CODE_BFBF2E, 0xBCB4C4);                           // $BC:B4C4  JSL $BF:BF2E

    KIT_BLOCK(0xBCB4C8, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBCB4C8, cpu->flag_c)) goto block_B4CF;   // $BC:B4C8  BCS $B4CF

    KIT_BLOCK(0xBCB4CA, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_8081C1, 0xBCB4CA);                           // $BC:B4CA  JSL $80:81C1

    KIT_BLOCK(0xBCB4CE, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBCB4CE);                                             // $BC:B4CE  RTL

block_B4CF:
    KIT_BLOCK(0xBCB4CF, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x81E9);                                        // $BC:B4CF  LDA #$81E9
    KIT_JSL(lbl::CODE_8081C5, 0xBCB4D2);                           // $BC:B4D2  JSL $80:81C5

    KIT_BLOCK(0xBCB4D6, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBCB4D6);                                             // $BC:B4D6  RTL

block_B4D7:
    KIT_BLOCK(0xBCB4D7, kit_cycles(kW16, kW16, {0xA2, 0x86, 0xAD, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, 0x0002);                              // $BC:B4D7  LDX #$0002
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB4D7, 0x82), cpu->x);          // $BC:B4DA  STX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500))); // $BC:B4DC  LDA $0500
    kit_and16<kFlagZ>(cpu, 0x4000);                                // $BC:B4DF  AND #$4000
    if (kit_branch(cpu, 0xBCB4D7, cpu->flag_z)) goto block_B4EA;   // $BC:B4E2  BEQ $B4EA

    KIT_BLOCK(0xBCB4E4, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
    kit_lda16<kNoFlags>(cpu, 0x0008);                              // $BC:B4E4  LDA #$0008
    kit_wr16(cpu, kit_abs(cpu, 0x1E3F), cpu->a);                   // $BC:B4E7  STA $1E3F

block_B4EA:
    KIT_BLOCK(0xBCB4EA, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500))); // $BC:B4EA  LDA $0500
    kit_and16<kFlagZ>(cpu, 0x8040);                                // $BC:B4ED  AND #$8040
    if (kit_branch(cpu, 0xBCB4EA, !cpu->flag_z)) goto block_B524;  // $BC:B4F0  BNE $B524

    KIT_BLOCK(0xBCB4F2, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500))); // $BC:B4F2  LDA $0500
    kit_and16(cpu, 0x0800);                                        // $BC:B4F5  AND #$0800
    if (kit_branch(cpu, 0xBCB4F2, cpu->flag_z)) goto block_B4FF;   // $BC:B4F8  BEQ $B4FF

    KIT_BLOCK(0xBCB4FA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCB634, 0xBCB4FA);                           // $BC:B4FA  JSR $B634

    KIT_BLOCK(0xBCB4FD, kit_cycles(kW16, kW16, {0x80}));
    goto block_B50A;                                               // $BC:B4FD  BRA $B50A

block_B4FF:
    KIT_BLOCK(0xBCB4FF, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500))); // $BC:B4FF  LDA $0500
    kit_and16(cpu, 0x0400);                                        // $BC:B502  AND #$0400
    if (kit_branch(cpu, 0xBCB4FF, cpu->flag_z)) goto block_B50A;   // $BC:B505  BEQ $B50A

    KIT_BLOCK(0xBCB507, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCB641, 0xBCB507);                           // $BC:B507  JSR $B641

block_B50A:
    KIT_BLOCK(0xBCB50A, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500))); // $BC:B50A  LDA $0500
    kit_and16(cpu, 0x0200);                                        // $BC:B50D  AND #$0200
    if (kit_branch(cpu, 0xBCB50A, cpu->flag_z)) goto block_B517;   // $BC:B510  BEQ $B517

    KIT_BLOCK(0xBCB512, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCB654, 0xBCB512);                           // $BC:B512  JSR $B654

    KIT_BLOCK(0xBCB515, kit_cycles(kW16, kW16, {0x80}));
    goto block_B576;                                               // $BC:B515  BRA $B576

block_B517:
    KIT_BLOCK(0xBCB517, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500))); // $BC:B517  LDA $0500
    kit_and16(cpu, 0x0100);                                        // $BC:B51A  AND #$0100
    if (kit_branch(cpu, 0xBCB517, cpu->flag_z)) goto block_B576;   // $BC:B51D  BEQ $B576

    KIT_BLOCK(0xBCB51F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCB667, 0xBCB51F);                           // $BC:B51F  JSR $B667

    KIT_BLOCK(0xBCB522, kit_cycles(kW16, kW16, {0x80}));
    goto block_B576;                                               // $BC:B522  BRA $B576

block_B524:
    KIT_BLOCK(0xBCB524, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500))); // $BC:B524  LDA $0500
    kit_and16(cpu, 0x0800);                                        // $BC:B527  AND #$0800
    if (kit_branch(cpu, 0xBCB524, cpu->flag_z)) goto block_B531;   // $BC:B52A  BEQ $B531

    KIT_BLOCK(0xBCB52C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCB5B8, 0xBCB52C);                           // $BC:B52C  JSR $B5B8

    KIT_BLOCK(0xBCB52F, kit_cycles(kW16, kW16, {0x80}));
    goto block_B53C;                                               // $BC:B52F  BRA $B53C

block_B531:
    KIT_BLOCK(0xBCB531, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500))); // $BC:B531  LDA $0500
    kit_and16(cpu, 0x0400);                                        // $BC:B534  AND #$0400
    if (kit_branch(cpu, 0xBCB531, cpu->flag_z)) goto block_B53C;   // $BC:B537  BEQ $B53C

    KIT_BLOCK(0xBCB539, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCB5D7, 0xBCB539);                           // $BC:B539  JSR $B5D7

block_B53C:
    KIT_BLOCK(0xBCB53C, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500))); // $BC:B53C  LDA $0500
    kit_and16(cpu, 0x0200);                                        // $BC:B53F  AND #$0200
    if (kit_branch(cpu, 0xBCB53C, cpu->flag_z)) goto block_B549;   // $BC:B542  BEQ $B549

    KIT_BLOCK(0xBCB544, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCB5F6, 0xBCB544);                           // $BC:B544  JSR $B5F6

    KIT_BLOCK(0xBCB547, kit_cycles(kW16, kW16, {0x80}));
    goto block_B576;                                               // $BC:B547  BRA $B576

block_B549:
    KIT_BLOCK(0xBCB549, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500))); // $BC:B549  LDA $0500
    kit_and16(cpu, 0x0100);                                        // $BC:B54C  AND #$0100
    if (kit_branch(cpu, 0xBCB549, cpu->flag_z)) goto block_B576;   // $BC:B54F  BEQ $B576

    KIT_BLOCK(0xBCB551, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCB615, 0xBCB551);                           // $BC:B551  JSR $B615

    KIT_BLOCK(0xBCB554, kit_cycles(kW16, kW16, {0x80}));
    goto block_B576;                                               // $BC:B554  BRA $B576

block_B576:
    KIT_BLOCK(0xBCB576, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500))); // $BC:B576  LDA $0500
    kit_and16(cpu, 0x0020);                                        // $BC:B579  AND #$0020
    if (kit_branch(cpu, 0xBCB576, cpu->flag_z)) goto block_B581;   // $BC:B57C  BEQ $B581

    KIT_BLOCK(0xBCB57E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCB674, 0xBCB57E);                           // $BC:B57E  JSR $B674

block_B581:
    KIT_BLOCK(0xBCB581, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500))); // $BC:B581  LDA $0500
    kit_and16(cpu, 0x0010);                                        // $BC:B584  AND #$0010
    if (kit_branch(cpu, 0xBCB581, cpu->flag_z)) goto block_B58C;   // $BC:B587  BEQ $B58C

    KIT_BLOCK(0xBCB589, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCB6A9, 0xBCB589);                           // $BC:B589  JSR $B6A9

block_B58C:
    KIT_BLOCK(0xBCB58C, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500))); // $BC:B58C  LDA $0500
    kit_and16(cpu, 0x2000);                                        // $BC:B58F  AND #$2000
    if (kit_branch(cpu, 0xBCB58C, cpu->flag_z)) goto block_B597;   // $BC:B592  BEQ $B597

    KIT_BLOCK(0xBCB594, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCB5A3, 0xBCB594);                           // $BC:B594  JSR $B5A3

block_B597:
    KIT_BLOCK(0xBCB597, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500))); // $BC:B597  LDA $0500
    kit_and16(cpu, 0x1000);                                        // $BC:B59A  AND #$1000
    if (kit_branch(cpu, 0xBCB597, cpu->flag_z)) goto block_B5A2;   // $BC:B59D  BEQ $B5A2

    KIT_BLOCK(0xBCB59F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCB040, 0xBCB59F);                           // $BC:B59F  JSR $B040

block_B5A2:
    KIT_BLOCK(0xBCB5A2, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBCB5A2);                                             // $BC:B5A2  RTL
}
