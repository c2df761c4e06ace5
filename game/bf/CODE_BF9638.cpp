// Hero state with an input countdown and a spawn countdown: the event check
// (the reduced handler CODE_BFA38F in scene mode 3, else
// Player_HandleHitEvents; carry set ends the frame through CODE_BF9637),
// the read offset of the follow path moved to its newest point ($1811 =
// ($1813 - 2) AND $3F), bits 3 and 7 of GameStateFlags set, then:
// - while $13E9 has bit 15 clear it counts down and the controls are not
//   read, else the controls are read with input set $0E;
// - while $1375 has bit 15 clear it counts down and a sprite (init script
//   $B5:86E3) is spawned on odd frames in place of the gravity and speed
//   approach (scene mode 3: weak gravity and the approach with index 2 in
//   $11D5; else hero gravity and the approach with A = 2);
// - the motion step (CODE_BF8667 in scene mode 3, else CODE_BF858B), $1A69
//   cleared, the contact step (CODE_BF90B3 while the hero rides a mount,
//   else CODE_BFA712) and CODE_BF876C.
// The state word is never written here.
//
// free bytes: $BF:9638 $BF:9689 $BF:96AA $32 direct page, not absolute $0032 (shortest)
// free bytes: $BF:965F $BF:9671 $BF:9693 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:967B $28 direct page, not absolute $0028 (shortest)
// free bytes: $BF:96BE $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:9644 $BF:9669 $BF:9687 $BF:969F $BF:96B5 BRA, not JMP (shortest)
// extent: $BF:9638-$96D2, the routine's stated addresses
// stated at: $BF:9638 block
// stated at: $BF:963F block
// stated at: $BF:9642 block
// stated at: $BF:9644 block
// stated at: $BF:9646 block
// stated at: $BF:9649 block
// stated at: $BF:964B block
// stated at: $BF:9666 block
// stated at: $BF:966B block
// stated at: $BF:966E JSR Player_ProcessInput
// stated at: $BF:9671 block
// stated at: $BF:9678 block
// stated at: $BF:9680 block
// stated at: $BF:9683 JSL CODE_B5801C
// stated at: $BF:9687 block
// stated at: $BF:9689 block
// stated at: $BF:9690 block
// stated at: $BF:9693 block
// stated at: $BF:969B JSL CODE_BFB18C
// stated at: $BF:969F block
// stated at: $BF:96A1 block
// stated at: $BF:96A4 block
// stated at: $BF:96A7 JSR CODE_BFB21F
// stated at: $BF:96AA block
// stated at: $BF:96B1 block
// stated at: $BF:96B1 JSL CODE_BF8667
// stated at: $BF:96B5 block
// stated at: $BF:96B7 block
// stated at: $BF:96BB block
// stated at: $BF:96C5 block
// stated at: $BF:96C8 block
// stated at: $BF:96CB block
// stated at: $BF:96CB RTL
// stated at: $BF:96CC block
// stated at: $BF:96CF block
// stated at: $BF:96D2 block
// stated at: $BF:96D2 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its 30 block starts, its
// call sites and its end at $96D2 fix every instruction length (the newest
// point is computed with two DEC A).
//
//   $BF:9638  A5 32        LDA $32
//   $BF:963A  C9 03 00     CMP #$0003
//   $BF:963D  D0 07        BNE $9646
//   $BF:963F  20 8F A3     JSR $A38F
//   $BF:9642  B0 F3        BCS $9637
//   $BF:9644  80 05        BRA $964B
//   $BF:9646  20 F7 A0     JSR $A0F7
//   $BF:9649  B0 EC        BCS $9637
//   $BF:964B  AD 13 18     LDA $1813
//   $BF:964E  3A           DEC A
//   $BF:964F  3A           DEC A
//   $BF:9650  29 3F 00     AND #$003F
//   $BF:9653  8D 11 18     STA $1811
//   $BF:9656  AD 79 05     LDA $0579
//   $BF:9659  09 88 00     ORA #$0088
//   $BF:965C  8D 79 05     STA $0579
//   $BF:965F  A6 82        LDX $82
//   $BF:9661  BD E9 13     LDA $13E9,X
//   $BF:9664  30 05        BMI $966B
//   $BF:9666  DE E9 13     DEC $13E9,X
//   $BF:9669  80 06        BRA $9671
//   $BF:966B  A9 0E 00     LDA #$000E
//   $BF:966E  20 7C B2     JSR $B27C
//   $BF:9671  A6 82        LDX $82
//   $BF:9673  BD 75 13     LDA $1375,X
//   $BF:9676  30 11        BMI $9689
//   $BF:9678  DE 75 13     DEC $1375,X
//   $BF:967B  A5 28        LDA $28
//   $BF:967D  4A           LSR A
//   $BF:967E  90 07        BCC $9687
//   $BF:9680  A0 E3 86     LDY #$86E3
//   $BF:9683  22 1C 80 B5  JSL $B5:801C
//   $BF:9687  80 21        BRA $96AA
//   $BF:9689  A5 32        LDA $32
//   $BF:968B  C9 03 00     CMP #$0003
//   $BF:968E  D0 11        BNE $96A1
//   $BF:9690  20 69 AF     JSR $AF69
//   $BF:9693  A6 82        LDX $82
//   $BF:9695  A9 02 00     LDA #$0002
//   $BF:9698  9D D5 11     STA $11D5,X
//   $BF:969B  22 8C B1 BF  JSL $BF:B18C
//   $BF:969F  80 09        BRA $96AA
//   $BF:96A1  20 38 AF     JSR $AF38
//   $BF:96A4  A9 02 00     LDA #$0002
//   $BF:96A7  20 1F B2     JSR $B21F
//   $BF:96AA  A5 32        LDA $32
//   $BF:96AC  C9 03 00     CMP #$0003
//   $BF:96AF  D0 06        BNE $96B7
//   $BF:96B1  22 67 86 BF  JSL $BF:8667
//   $BF:96B5  80 04        BRA $96BB
//   $BF:96B7  22 8B 85 BF  JSL $BF:858B
//   $BF:96BB  9C 69 1A     STZ $1A69
//   $BF:96BE  A4 84        LDY $84
//   $BF:96C0  B9 12 05     LDA $0512,Y
//   $BF:96C3  D0 07        BNE $96CC
//   $BF:96C5  20 12 A7     JSR $A712
//   $BF:96C8  20 6C 87     JSR $876C
//   $BF:96CB  6B           RTL
//   $BF:96CC  20 B3 90     JSR $90B3
//   $BF:96CF  20 6C 87     JSR $876C
//   $BF:96D2  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9638_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9638_M0X0", 0xBF9638);

    KIT_BLOCK(0xBF9638, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9638, 0x32))); // $BF:9638  LDA $32
    kit_cmp16(cpu, 0x0003);                                              // $BF:963A  CMP #$0003
    if (kit_branch(cpu, 0xBF9638, !cpu->flag_z)) goto block_9646;        // $BF:963D  BNE $9646

    KIT_BLOCK(0xBF963F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA38F, 0xBF963F);                                 // $BF:963F  JSR $A38F

    KIT_BLOCK(0xBF9642, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF9642, cpu->flag_c)) KIT_JMP(lbl::CODE_BF9637, 0xBF9642); // $BF:9642  BCS $9637

    KIT_BLOCK(0xBF9644, kit_cycles(kW16, kW16, {0x80}));
    goto block_964B;                                                     // $BF:9644  BRA $964B

block_9646:
    KIT_BLOCK(0xBF9646, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_HandleHitEvents, 0xBF9646);                      // $BF:9646  JSR $A0F7

    KIT_BLOCK(0xBF9649, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF9649, cpu->flag_c)) KIT_JMP(lbl::CODE_BF9637, 0xBF9649); // $BF:9649  BCS $9637

block_964B:
    KIT_BLOCK(0xBF964B, kit_cycles(kW16, kW16, {0xAD, 0x3A, 0x3A, 0x29, 0x8D, 0xAD, 0x09, 0x8D, 0xA6, 0xBD, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1813)));       // $BF:964B  LDA $1813
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:964E  DEC A
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:964F  DEC A
    kit_and16<kNoFlags>(cpu, 0x003F);                                    // $BF:9650  AND #$003F
    kit_wr16(cpu, kit_abs(cpu, 0x1811), cpu->a);                         // $BF:9653  STA $1811
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:9656  LDA $0579
    kit_ora16<kNoFlags>(cpu, 0x0088);                                    // $BF:9659  ORA #$0088
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:965C  STA $0579
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF964B, 0x82))); // $BF:965F  LDX $82
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF964B, 0x13E9))); // $BF:9661  LDA $13E9,X
    if (kit_branch(cpu, 0xBF964B, cpu->flag_n)) goto block_966B;         // $BF:9664  BMI $966B

    KIT_BLOCK(0xBF9666, kit_cycles(kW16, kW16, {0xDE, 0x80}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x13E9));                              // $BF:9666  DEC $13E9,X
    goto block_9671;                                                     // $BF:9669  BRA $9671

block_966B:
    KIT_BLOCK(0xBF966B, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x000E);                                              // $BF:966B  LDA #$000E
    KIT_JSR(lbl::Player_ProcessInput, 0xBF966E);                         // $BF:966E  JSR $B27C

block_9671:
    KIT_BLOCK(0xBF9671, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9671, 0x82))); // $BF:9671  LDX $82
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9671, 0x1375))); // $BF:9673  LDA $1375,X
    if (kit_branch(cpu, 0xBF9671, cpu->flag_n)) goto block_9689;         // $BF:9676  BMI $9689

    KIT_BLOCK(0xBF9678, kit_cycles(kW16, kW16, {0xDE, 0xA5, 0x4A, 0x90}));
    kit_dec16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1375));                    // $BF:9678  DEC $1375,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9678, 0x28))); // $BF:967B  LDA $28
    kit_lsr_a16(cpu);                                                    // $BF:967D  LSR A
    if (kit_branch(cpu, 0xBF9678, !cpu->flag_c)) goto block_9687;        // $BF:967E  BCC $9687

    KIT_BLOCK(0xBF9680, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x86E3);                                              // $BF:9680  LDY #$86E3
    KIT_JSL(lbl::CODE_B5801C, 0xBF9683);                                 // $BF:9683  JSL $B5:801C

block_9687:
    KIT_BLOCK(0xBF9687, kit_cycles(kW16, kW16, {0x80}));
    goto block_96AA;                                                     // $BF:9687  BRA $96AA

block_9689:
    KIT_BLOCK(0xBF9689, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9689, 0x32))); // $BF:9689  LDA $32
    kit_cmp16(cpu, 0x0003);                                              // $BF:968B  CMP #$0003
    if (kit_branch(cpu, 0xBF9689, !cpu->flag_z)) goto block_96A1;        // $BF:968E  BNE $96A1

    KIT_BLOCK(0xBF9690, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAF69, 0xBF9690);                                 // $BF:9690  JSR $AF69

    KIT_BLOCK(0xBF9693, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9693, 0x82))); // $BF:9693  LDX $82
    kit_lda16(cpu, 0x0002);                                              // $BF:9695  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x11D5), cpu->a);                       // $BF:9698  STA $11D5,X
    KIT_JSL(lbl::CODE_BFB18C, 0xBF969B);                                 // $BF:969B  JSL $BF:B18C

    KIT_BLOCK(0xBF969F, kit_cycles(kW16, kW16, {0x80}));
    goto block_96AA;                                                     // $BF:969F  BRA $96AA

block_96A1:
    KIT_BLOCK(0xBF96A1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAF38, 0xBF96A1);                                 // $BF:96A1  JSR $AF38

    KIT_BLOCK(0xBF96A4, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0002);                                              // $BF:96A4  LDA #$0002
    KIT_JSR(lbl::CODE_BFB21F, 0xBF96A7);                                 // $BF:96A7  JSR $B21F

block_96AA:
    KIT_BLOCK(0xBF96AA, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF96AA, 0x32))); // $BF:96AA  LDA $32
    kit_cmp16(cpu, 0x0003);                                              // $BF:96AC  CMP #$0003
    if (kit_branch(cpu, 0xBF96AA, !cpu->flag_z)) goto block_96B7;        // $BF:96AF  BNE $96B7

    KIT_BLOCK(0xBF96B1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8667, 0xBF96B1);                                 // $BF:96B1  JSL $BF:8667

    KIT_BLOCK(0xBF96B5, kit_cycles(kW16, kW16, {0x80}));
    goto block_96BB;                                                     // $BF:96B5  BRA $96BB

block_96B7:
    KIT_BLOCK(0xBF96B7, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF858B, 0xBF96B7);                                 // $BF:96B7  JSL $BF:858B

block_96BB:
    KIT_BLOCK(0xBF96BB, kit_cycles(kW16, kW16, {0x9C, 0xA4, 0xB9, 0xD0}));
    kit_wr16(cpu, kit_abs(cpu, 0x1A69), 0);                              // $BF:96BB  STZ $1A69
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF96BB, 0x84))); // $BF:96BE  LDY $84
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF96BB, 0x0512)));  // $BF:96C0  LDA $0512,Y
    if (kit_branch(cpu, 0xBF96BB, !cpu->flag_z)) goto block_96CC;        // $BF:96C3  BNE $96CC

    KIT_BLOCK(0xBF96C5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA712, 0xBF96C5);                                 // $BF:96C5  JSR $A712

    KIT_BLOCK(0xBF96C8, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF876C, 0xBF96C8);                                 // $BF:96C8  JSR $876C

    KIT_BLOCK(0xBF96CB, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF96CB);                                                   // $BF:96CB  RTL

block_96CC:
    KIT_BLOCK(0xBF96CC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF90B3, 0xBF96CC);                                 // $BF:96CC  JSR $90B3

    KIT_BLOCK(0xBF96CF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF876C, 0xBF96CF);                                 // $BF:96CF  JSR $876C

    KIT_BLOCK(0xBF96D2, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF96D2);                                                   // $BF:96D2  RTL
}
