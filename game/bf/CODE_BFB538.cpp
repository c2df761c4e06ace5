// The hero's run speed (Y = HeroIndex): riding a mount ($0512,Y non-zero, X =
// the mount's slot), the mount's type $0D45 gives $0400 for $0A, $0300 for $0B
// and $0380 for any other; riding nothing, hero state $1029 = $27 gives $0180
// and any other state $0300. Returns by RTS with A = the speed, X = dp $82 and
// Y unchanged.
//
// Bytes reconstructed from the routine's steps. It has no call, and no
// address of it is stated but its entry: the steps' shortest forms (the
// free-bytes line below) fix the lengths. The steps take 55 of the 59 bytes
// up to the next label; the four bytes from $BF:B56F are not part of the
// routine.
// free bytes: $BF:B538-$B56E each case's load followed by a BRA to the shared LDX $82 (shortest)
//
// precision: reconstructed
//
//   $BF:B538  B9 12 05     LDA $0512,Y
//   $BF:B53B  F0 1D        BEQ $B55A
//   $BF:B53D  AA           TAX
//   $BF:B53E  BD 45 0D     LDA $0D45,X
//   $BF:B541  C9 0A 00     CMP #$000A
//   $BF:B544  D0 05        BNE $B54B
//   $BF:B546  A9 00 04     LDA #$0400
//   $BF:B549  80 21        BRA $B56C
//   $BF:B54B  C9 0B 00     CMP #$000B
//   $BF:B54E  D0 05        BNE $B555
//   $BF:B550  A9 00 03     LDA #$0300
//   $BF:B553  80 17        BRA $B56C
//   $BF:B555  A9 80 03     LDA #$0380
//   $BF:B558  80 12        BRA $B56C
//   $BF:B55A  A6 82        LDX $82
//   $BF:B55C  BD 29 10     LDA $1029,X
//   $BF:B55F  C9 27 00     CMP #$0027
//   $BF:B562  D0 05        BNE $B569
//   $BF:B564  A9 80 01     LDA #$0180
//   $BF:B567  80 03        BRA $B56C
//   $BF:B569  A9 00 03     LDA #$0300
//   $BF:B56C  A6 82        LDX $82
//   $BF:B56E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB538_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB538_M0X0", 0xBFB538);

    KIT_BLOCK(0xBFB538, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB538, 0x0512))); // $BF:B538  LDA $0512,Y
    if (kit_branch(cpu, 0xBFB538, cpu->flag_z)) goto block_B55A;         // $BF:B53B  BEQ $B55A

    KIT_BLOCK(0xBFB53D, kit_cycles(kW16, kW16, {0xAA, 0xBD, 0xC9, 0xD0}));
    kit_tax16<kNoFlags>(cpu);                                            // $BF:B53D  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB53D, 0x0D45))); // $BF:B53E  LDA $0D45,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000A);                             // $BF:B541  CMP #$000A
    if (kit_branch(cpu, 0xBFB53D, !cpu->flag_z)) goto block_B54B;        // $BF:B544  BNE $B54B

    KIT_BLOCK(0xBFB546, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0400);                                              // $BF:B546  LDA #$0400
    goto block_B56C;                                                     // $BF:B549  BRA $B56C

block_B54B:
    KIT_BLOCK(0xBFB54B, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000B);                             // $BF:B54B  CMP #$000B
    if (kit_branch(cpu, 0xBFB54B, !cpu->flag_z)) goto block_B555;        // $BF:B54E  BNE $B555

    KIT_BLOCK(0xBFB550, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0300);                                              // $BF:B550  LDA #$0300
    goto block_B56C;                                                     // $BF:B553  BRA $B56C

block_B555:
    KIT_BLOCK(0xBFB555, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0380);                                              // $BF:B555  LDA #$0380
    goto block_B56C;                                                     // $BF:B558  BRA $B56C

block_B55A:
    KIT_BLOCK(0xBFB55A, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB55A, 0x82))); // $BF:B55A  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB55A, 0x1029))); // $BF:B55C  LDA $1029,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0027);                             // $BF:B55F  CMP #$0027
    if (kit_branch(cpu, 0xBFB55A, !cpu->flag_z)) goto block_B569;        // $BF:B562  BNE $B569

    KIT_BLOCK(0xBFB564, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0180);                                              // $BF:B564  LDA #$0180
    goto block_B56C;                                                     // $BF:B567  BRA $B56C

block_B569:
    KIT_BLOCK(0xBFB569, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0300);                                    // $BF:B569  LDA #$0300

block_B56C:
    KIT_BLOCK(0xBFB56C, kit_cycles(kW16, kW16, {0xA6, 0x60}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB56C, 0x82)));        // $BF:B56C  LDX $82
    KIT_RTS(0xBFB56E);                                                   // $BF:B56E  RTS
}
