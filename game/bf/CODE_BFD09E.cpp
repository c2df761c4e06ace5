// Keg state that carries a hero standing on it: an event taken by
// CODE_BFCD16 ends the frame in CODE_BFCF42. Otherwise, when the active
// hero touches the keg's box (hitbox 4, mask $40), rides no buddy and
// falls (Y speed negative), CODE_BFD195 carries it; else the keg's state
// word becomes 2. Then the keg's step (CODE_BFD221), wall turn
// (CODE_BFD1C3) and hit test with hitbox record 3 (CODE_BFD2B0), their
// carries unused; RTL to the sprite pass.
// extent: $BF:D09E-$D0DC, the routine's stated addresses
// stated at: $BF:D09E JSR CODE_BFCD16
// stated at: $BF:D0A1 BCC $D0A6
// stated at: $BF:D0A3 JMP CODE_BFCF42
// stated at: $BF:D0A6 LDA
// stated at: $BF:D0A9 JSL CODE_BBA4C8
// stated at: $BF:D0AD LDA
// stated at: $BF:D0B0 JSL CODE_BBA574
// stated at: $BF:D0B4 BCC $D0CB
// stated at: $BF:D0B6 LDY
// stated at: $BF:D0BD BNE $D0CB
// stated at: $BF:D0BF LDY
// stated at: $BF:D0C4 BPL $D0CB
// stated at: $BF:D0C6 JSR CODE_BFD195
// stated at: $BF:D0C9 BRA $D0D3
// stated at: $BF:D0CB LDX
// stated at: $BF:D0D3 JSR CODE_BFD221
// stated at: $BF:D0D6 JSR CODE_BFD1C3
// stated at: $BF:D0D9 JSR CODE_BFD2B0
// stated at: $BF:D0DC RTL
//
// precision: instruction
//
//   $BF:D09E  20 16 CD     JSR $CD16
//   $BF:D0A1  90 03        BCC $D0A6
//   $BF:D0A3  4C 42 CF     JMP $CF42
//   $BF:D0A6  A9 04 00     LDA #$0004
//   $BF:D0A9  22 C8 A4 BB  JSL $BB:A4C8
//   $BF:D0AD  A9 40 00     LDA #$0040
//   $BF:D0B0  22 74 A5 BB  JSL $BB:A574
//   $BF:D0B4  90 15        BCC $D0CB
//   $BF:D0B6  A4 88        LDY $88
//   $BF:D0B8  88           DEY
//   $BF:D0B9  88           DEY
//   $BF:D0BA  B9 12 05     LDA $0512,Y
//   $BF:D0BD  D0 0C        BNE $D0CB
//   $BF:D0BF  A4 88        LDY $88
//   $BF:D0C1  B9 F1 0E     LDA $0EF1,Y
//   $BF:D0C4  10 05        BPL $D0CB
//   $BF:D0C6  20 95 D1     JSR $D195
//   $BF:D0C9  80 08        BRA $D0D3
//   $BF:D0CB  A6 82        LDX $82
//   $BF:D0CD  A9 02 00     LDA #$0002
//   $BF:D0D0  9D 29 10     STA $1029,X
//   $BF:D0D3  20 21 D2     JSR $D221
//   $BF:D0D6  20 C3 D1     JSR $D1C3
//   $BF:D0D9  20 B0 D2     JSR $D2B0
//   $BF:D0DC  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD09E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD09E_M0X0", 0xBFD09E);

    KIT_BLOCK(0xBFD09E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFCD16, 0xBFD09E);                                 // $BF:D09E  JSR $CD16

    KIT_BLOCK(0xBFD0A1, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFD0A1, !cpu->flag_c)) goto block_D0A6;        // $BF:D0A1  BCC $D0A6

    KIT_BLOCK(0xBFD0A3, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFCF42, 0xBFD0A3);                                 // $BF:D0A3  JMP $CF42

block_D0A6:
    KIT_BLOCK(0xBFD0A6, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0004);                                              // $BF:D0A6  LDA #$0004
    KIT_JSL(lbl::CODE_BBA4C8, 0xBFD0A9);                                 // $BF:D0A9  JSL $BB:A4C8

    KIT_BLOCK(0xBFD0AD, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0040);                                              // $BF:D0AD  LDA #$0040
    KIT_JSL(lbl::CODE_BBA574, 0xBFD0B0);                                 // $BF:D0B0  JSL $BB:A574

    KIT_BLOCK(0xBFD0B4, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFD0B4, !cpu->flag_c)) goto block_D0CB;        // $BF:D0B4  BCC $D0CB

    KIT_BLOCK(0xBFD0B6, kit_cycles(kW16, kW16, {0xA4, 0x88, 0x88, 0xB9, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD0B6, 0x88))); // $BF:D0B6  LDY $88
    kit_dey16<kNoFlags>(cpu);                                            // $BF:D0B8  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:D0B9  DEY
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD0B6, 0x0512))); // $BF:D0BA  LDA $0512,Y
    if (kit_branch(cpu, 0xBFD0B6, !cpu->flag_z)) goto block_D0CB;        // $BF:D0BD  BNE $D0CB

    KIT_BLOCK(0xBFD0BF, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x10}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD0BF, 0x88))); // $BF:D0BF  LDY $88
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD0BF, 0x0EF1)));  // $BF:D0C1  LDA $0EF1,Y
    if (kit_branch(cpu, 0xBFD0BF, !cpu->flag_n)) goto block_D0CB;        // $BF:D0C4  BPL $D0CB

    KIT_BLOCK(0xBFD0C6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFD195, 0xBFD0C6);                                 // $BF:D0C6  JSR $D195

    KIT_BLOCK(0xBFD0C9, kit_cycles(kW16, kW16, {0x80}));
    goto block_D0D3;                                                     // $BF:D0C9  BRA $D0D3

block_D0CB:
    KIT_BLOCK(0xBFD0CB, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD0CB, 0x82))); // $BF:D0CB  LDX $82
    kit_lda16(cpu, 0x0002);                                              // $BF:D0CD  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:D0D0  STA $1029,X

block_D0D3:
    KIT_BLOCK(0xBFD0D3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFD221, 0xBFD0D3);                                 // $BF:D0D3  JSR $D221

    KIT_BLOCK(0xBFD0D6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFD1C3, 0xBFD0D6);                                 // $BF:D0D6  JSR $D1C3

    KIT_BLOCK(0xBFD0D9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFD2B0, 0xBFD0D9);                                 // $BF:D0D9  JSR $D2B0

    KIT_BLOCK(0xBFD0DC, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD0DC);                                                   // $BF:D0DC  RTL
}
