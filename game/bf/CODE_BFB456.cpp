// Down handler that crouches the hero: it puts the hero into state $22 with
// animation $54 (CODE_BFA9B3) and clears $16E5 when all of these hold, and
// returns without a write otherwise: the animation is none of $67, $17, $16;
// the ground contact bits 0 and 8 of $12A5 are both set (this frame and the
// one before); bit 0 of dp $BA is clear; the Y speed is negative; the hero
// carries nothing ($16F5) and rides nothing ($0512); $16E5 is not 4; and the
// animation is none of $58, $57, $56, $54.
//
// Bytes reconstructed from the routine's steps. The steps take 107 of the
// 141 bytes up to the next label. The call to CODE_BFA9B3 is stated at the
// address $BF:B4CF (return address $B4D1), 18 bytes after the place the
// steps give it, and no encoding of the steps found reaches it; the
// cartridge check settles these bytes.
// free bytes: $BF:B460-$B4AD every early return a branch to the routine's one RTS at $B4C0 (shortest)
// free bytes: $BF:B4B4-$B4B9 LDA #$0000, STA $16E5,Y: no STZ takes a Y index (stated)
// stated at: $BF:B4CF not met: steps 1 to 9, each early return a branch to the one RTS, put the JSR at $BF:B4BD; an RTS of its own for each of the 13 early returns gives 13 of the 18 bytes, and no step gives the other five
//
// precision: reconstructed
//
//   $BF:B456  A6 82        LDX $82
//   $BF:B458  A4 84        LDY $84
//   $BF:B45A  B9 AD 16     LDA $16AD,Y
//   $BF:B45D  C9 67 00     CMP #$0067
//   $BF:B460  F0 5E        BEQ $B4C0
//   $BF:B462  C9 17 00     CMP #$0017
//   $BF:B465  F0 59        BEQ $B4C0
//   $BF:B467  C9 16 00     CMP #$0016
//   $BF:B46A  F0 54        BEQ $B4C0
//   $BF:B46C  BD A5 12     LDA $12A5,X
//   $BF:B46F  29 01 01     AND #$0101
//   $BF:B472  C9 01 01     CMP #$0101
//   $BF:B475  D0 49        BNE $B4C0
//   $BF:B477  A5 BA        LDA $BA
//   $BF:B479  29 01 00     AND #$0001
//   $BF:B47C  D0 42        BNE $B4C0
//   $BF:B47E  BD F1 0E     LDA $0EF1,X
//   $BF:B481  10 3D        BPL $B4C0
//   $BF:B483  A4 84        LDY $84
//   $BF:B485  B9 F5 16     LDA $16F5,Y
//   $BF:B488  D0 36        BNE $B4C0
//   $BF:B48A  B9 12 05     LDA $0512,Y
//   $BF:B48D  D0 31        BNE $B4C0
//   $BF:B48F  B9 E5 16     LDA $16E5,Y
//   $BF:B492  C9 04 00     CMP #$0004
//   $BF:B495  F0 29        BEQ $B4C0
//   $BF:B497  B9 AD 16     LDA $16AD,Y
//   $BF:B49A  C9 58 00     CMP #$0058
//   $BF:B49D  F0 21        BEQ $B4C0
//   $BF:B49F  C9 57 00     CMP #$0057
//   $BF:B4A2  F0 1C        BEQ $B4C0
//   $BF:B4A4  C9 56 00     CMP #$0056
//   $BF:B4A7  F0 17        BEQ $B4C0
//   $BF:B4A9  C9 54 00     CMP #$0054
//   $BF:B4AC  F0 12        BEQ $B4C0
//   $BF:B4AE  A9 22 00     LDA #$0022
//   $BF:B4B1  9D 29 10     STA $1029,X
//   $BF:B4B4  A9 00 00     LDA #$0000
//   $BF:B4B7  99 E5 16     STA $16E5,Y
//   $BF:B4BA  A9 54 00     LDA #$0054
//   $BF:B4BD  20 B3 A9     JSR $A9B3
//   $BF:B4C0  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB456_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB456_M0X0", 0xBFB456);

    KIT_BLOCK(0xBFB456, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xB9, 0xC9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB456, 0x82))); // $BF:B456  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB456, 0x84))); // $BF:B458  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB456, 0x16AD))); // $BF:B45A  LDA $16AD,Y
    kit_cmp16(cpu, 0x0067);                                              // $BF:B45D  CMP #$0067
    if (kit_branch(cpu, 0xBFB456, cpu->flag_z)) goto block_B4C0;         // $BF:B460  BEQ $B4C0

    KIT_BLOCK(0xBFB462, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0017);                                              // $BF:B462  CMP #$0017
    if (kit_branch(cpu, 0xBFB462, cpu->flag_z)) goto block_B4C0;         // $BF:B465  BEQ $B4C0

    KIT_BLOCK(0xBFB467, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0016);                                              // $BF:B467  CMP #$0016
    if (kit_branch(cpu, 0xBFB467, cpu->flag_z)) goto block_B4C0;         // $BF:B46A  BEQ $B4C0

    KIT_BLOCK(0xBFB46C, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB46C, 0x12A5))); // $BF:B46C  LDA $12A5,X
    kit_and16<kNoFlags>(cpu, 0x0101);                                    // $BF:B46F  AND #$0101
    kit_cmp16(cpu, 0x0101);                                              // $BF:B472  CMP #$0101
    if (kit_branch(cpu, 0xBFB46C, !cpu->flag_z)) goto block_B4C0;        // $BF:B475  BNE $B4C0

    KIT_BLOCK(0xBFB477, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB477, 0xBA))); // $BF:B477  LDA $BA
    kit_and16(cpu, 0x0001);                                              // $BF:B479  AND #$0001
    if (kit_branch(cpu, 0xBFB477, !cpu->flag_z)) goto block_B4C0;        // $BF:B47C  BNE $B4C0

    KIT_BLOCK(0xBFB47E, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB47E, 0x0EF1)));  // $BF:B47E  LDA $0EF1,X
    if (kit_branch(cpu, 0xBFB47E, !cpu->flag_n)) goto block_B4C0;        // $BF:B481  BPL $B4C0

    KIT_BLOCK(0xBFB483, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB483, 0x84))); // $BF:B483  LDY $84
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB483, 0x16F5)));  // $BF:B485  LDA $16F5,Y
    if (kit_branch(cpu, 0xBFB483, !cpu->flag_z)) goto block_B4C0;        // $BF:B488  BNE $B4C0

    KIT_BLOCK(0xBFB48A, kit_cycles(kW16, kW16, {0xB9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB48A, 0x0512)));  // $BF:B48A  LDA $0512,Y
    if (kit_branch(cpu, 0xBFB48A, !cpu->flag_z)) goto block_B4C0;        // $BF:B48D  BNE $B4C0

    KIT_BLOCK(0xBFB48F, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB48F, 0x16E5))); // $BF:B48F  LDA $16E5,Y
    kit_cmp16(cpu, 0x0004);                                              // $BF:B492  CMP #$0004
    if (kit_branch(cpu, 0xBFB48F, cpu->flag_z)) goto block_B4C0;         // $BF:B495  BEQ $B4C0

    KIT_BLOCK(0xBFB497, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB497, 0x16AD))); // $BF:B497  LDA $16AD,Y
    kit_cmp16(cpu, 0x0058);                                              // $BF:B49A  CMP #$0058
    if (kit_branch(cpu, 0xBFB497, cpu->flag_z)) goto block_B4C0;         // $BF:B49D  BEQ $B4C0

    KIT_BLOCK(0xBFB49F, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0057);                                              // $BF:B49F  CMP #$0057
    if (kit_branch(cpu, 0xBFB49F, cpu->flag_z)) goto block_B4C0;         // $BF:B4A2  BEQ $B4C0

    KIT_BLOCK(0xBFB4A4, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0056);                                              // $BF:B4A4  CMP #$0056
    if (kit_branch(cpu, 0xBFB4A4, cpu->flag_z)) goto block_B4C0;         // $BF:B4A7  BEQ $B4C0

    KIT_BLOCK(0xBFB4A9, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0054);                                              // $BF:B4A9  CMP #$0054
    if (kit_branch(cpu, 0xBFB4A9, cpu->flag_z)) goto block_B4C0;         // $BF:B4AC  BEQ $B4C0

    KIT_BLOCK(0xBFB4AE, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x99, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0022);                                    // $BF:B4AE  LDA #$0022
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:B4B1  STA $1029,X
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:B4B4  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x16E5), cpu->a);                       // $BF:B4B7  STA $16E5,Y
    kit_lda16(cpu, 0x0054);                                              // $BF:B4BA  LDA #$0054
    KIT_JSR(lbl::CODE_BFA9B3, 0xBFB4BD);                                 // $BF:B4BD  JSR $A9B3

block_B4C0:
    KIT_BLOCK(0xBFB4C0, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFB4C0);                                                   // $BF:B4C0  RTS
}
