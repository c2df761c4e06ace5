// Four-child order of sub-controller A: clears DP $4C and $4E and runs CODE_B6CB12 for ChildLink4
// with A = 4, ChildLink3 with 3, ChildLink2 with 2 and ChildLink1 with 1; when the settled count
// differs from the in-position count it continues in the failure step CODE_B6CB3E, with four
// settled in the success step CODE_B6CB2F, else RTL.
//
// Bytes reconstructed from the routine's steps; they fill the space up to the next label
// ($B6:CB12) exactly, which fixes their length but not the choice of instructions.
// free bytes: $B6:CADE-$CADF STZ $4C direct page (shortest)
// free bytes: $B6:CAE0-$CAE1 STZ $4E direct page (shortest)
// free bytes: $B6:CB06-$CB07 LDA $4E direct page (shortest)
// free bytes: $B6:CB08-$CB09 CMP $4C direct page (shortest)
//
// precision: reconstructed
//
//   $B6:CADE  64 4C        STZ $4C
//   $B6:CAE0  64 4E        STZ $4E
//   $B6:CAE2  BE 91 14     LDX $1491,Y
//   $B6:CAE5  A9 04 00     LDA #$0004
//   $B6:CAE8  20 12 CB     JSR $CB12
//   $B6:CAEB  BE 5D 14     LDX $145D,Y
//   $B6:CAEE  A9 03 00     LDA #$0003
//   $B6:CAF1  20 12 CB     JSR $CB12
//   $B6:CAF4  BE E9 13     LDX $13E9,Y
//   $B6:CAF7  A9 02 00     LDA #$0002
//   $B6:CAFA  20 12 CB     JSR $CB12
//   $B6:CAFD  BE 75 13     LDX $1375,Y
//   $B6:CB00  A9 01 00     LDA #$0001
//   $B6:CB03  20 12 CB     JSR $CB12
//   $B6:CB06  A5 4E        LDA $4E
//   $B6:CB08  C5 4C        CMP $4C
//   $B6:CB0A  D0 32        BNE $CB3E
//   $B6:CB0C  C9 04 00     CMP #$0004
//   $B6:CB0F  F0 1E        BEQ $CB2F
//   $B6:CB11  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CADE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CADE_M0X0", 0xB6CADE);

    KIT_BLOCK(0xB6CADE, kit_cycles(kW16, kW16, {0x64, 0x64, 0xBE, 0xA9, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6CADE, 0x4C), 0);                     // $B6:CADE  STZ $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6CADE, 0x4E), 0);                     // $B6:CAE0  STZ $4E
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CADE, 0x1491))); // $B6:CAE2  LDX $1491,Y
    kit_lda16(cpu, 0x0004);                                              // $B6:CAE5  LDA #$0004
    KIT_JSR(lbl::CODE_B6CB12, 0xB6CAE8);                                 // $B6:CAE8  JSR $CB12

    KIT_BLOCK(0xB6CAEB, kit_cycles(kW16, kW16, {0xBE, 0xA9, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CAEB, 0x145D))); // $B6:CAEB  LDX $145D,Y
    kit_lda16(cpu, 0x0003);                                              // $B6:CAEE  LDA #$0003
    KIT_JSR(lbl::CODE_B6CB12, 0xB6CAF1);                                 // $B6:CAF1  JSR $CB12

    KIT_BLOCK(0xB6CAF4, kit_cycles(kW16, kW16, {0xBE, 0xA9, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CAF4, 0x13E9))); // $B6:CAF4  LDX $13E9,Y
    kit_lda16(cpu, 0x0002);                                              // $B6:CAF7  LDA #$0002
    KIT_JSR(lbl::CODE_B6CB12, 0xB6CAFA);                                 // $B6:CAFA  JSR $CB12

    KIT_BLOCK(0xB6CAFD, kit_cycles(kW16, kW16, {0xBE, 0xA9, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CAFD, 0x1375))); // $B6:CAFD  LDX $1375,Y
    kit_lda16(cpu, 0x0001);                                              // $B6:CB00  LDA #$0001
    KIT_JSR(lbl::CODE_B6CB12, 0xB6CB03);                                 // $B6:CB03  JSR $CB12

    KIT_BLOCK(0xB6CB06, kit_cycles(kW16, kW16, {0xA5, 0xC5, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CB06, 0x4E))); // $B6:CB06  LDA $4E
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CB06, 0x4C)));        // $B6:CB08  CMP $4C
    if (kit_branch(cpu, 0xB6CB06, !cpu->flag_z)) KIT_JMP(lbl::CODE_B6CB3E, 0xB6CB0A); // $B6:CB0A  BNE $CB3E

    KIT_BLOCK(0xB6CB0C, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0004);                                              // $B6:CB0C  CMP #$0004
    if (kit_branch(cpu, 0xB6CB0C, cpu->flag_z)) KIT_JMP(lbl::CODE_B6CB2F, 0xB6CB0F); // $B6:CB0F  BEQ $CB2F

    KIT_BLOCK(0xB6CB11, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6CB11);                                                   // $B6:CB11  RTL
}
