// Three-child match of sub-controller A: clears DP $4C (matches), $4E (settled) and $50 (last
// value), runs CODE_B6CAC8 for ChildLink3, ChildLink2 and ChildLink1; with fewer than two settled
// it returns; otherwise the match count + 1 is compared with the settled count: a difference
// continues in the failure step CODE_B6CB3E, three settled in the success step CODE_B6CB2F, else
// RTL (the third child is awaited).
//
// Bytes reconstructed from the routine's steps; they fill the space up to the next label
// ($B6:CAC8) exactly, which fixes their length but not the choice of instructions.
// free bytes: $B6:CA9D-$CA9E STZ $4C direct page (shortest)
// free bytes: $B6:CA9F-$CAA0 STZ $4E direct page (shortest)
// free bytes: $B6:CAA1-$CAA2 STZ $50 direct page (shortest)
// free bytes: $B6:CAB5-$CAB6 LDA $4E direct page (shortest)
// free bytes: $B6:CABC-$CABD INC $4C direct page (shortest)
// free bytes: $B6:CABE-$CABF CMP $4C direct page (shortest)
//
// precision: reconstructed
//
//   $B6:CA9D  64 4C        STZ $4C
//   $B6:CA9F  64 4E        STZ $4E
//   $B6:CAA1  64 50        STZ $50
//   $B6:CAA3  BE 5D 14     LDX $145D,Y
//   $B6:CAA6  20 C8 CA     JSR $CAC8
//   $B6:CAA9  BE E9 13     LDX $13E9,Y
//   $B6:CAAC  20 C8 CA     JSR $CAC8
//   $B6:CAAF  BE 75 13     LDX $1375,Y
//   $B6:CAB2  20 C8 CA     JSR $CAC8
//   $B6:CAB5  A5 4E        LDA $4E
//   $B6:CAB7  C9 02 00     CMP #$0002
//   $B6:CABA  90 0B        BCC $CAC7
//   $B6:CABC  E6 4C        INC $4C
//   $B6:CABE  C5 4C        CMP $4C
//   $B6:CAC0  D0 7C        BNE $CB3E
//   $B6:CAC2  C9 03 00     CMP #$0003
//   $B6:CAC5  F0 68        BEQ $CB2F
//   $B6:CAC7  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CA9D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CA9D_M0X0", 0xB6CA9D);

    KIT_BLOCK(0xB6CA9D, kit_cycles(kW16, kW16, {0x64, 0x64, 0x64, 0xBE, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6CA9D, 0x4C), 0);                     // $B6:CA9D  STZ $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6CA9D, 0x4E), 0);                     // $B6:CA9F  STZ $4E
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6CA9D, 0x50), 0);                     // $B6:CAA1  STZ $50
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CA9D, 0x145D)));  // $B6:CAA3  LDX $145D,Y
    KIT_JSR(lbl::CODE_B6CAC8, 0xB6CAA6);                                 // $B6:CAA6  JSR $CAC8

    KIT_BLOCK(0xB6CAA9, kit_cycles(kW16, kW16, {0xBE, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CAA9, 0x13E9)));  // $B6:CAA9  LDX $13E9,Y
    KIT_JSR(lbl::CODE_B6CAC8, 0xB6CAAC);                                 // $B6:CAAC  JSR $CAC8

    KIT_BLOCK(0xB6CAAF, kit_cycles(kW16, kW16, {0xBE, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CAAF, 0x1375)));  // $B6:CAAF  LDX $1375,Y
    KIT_JSR(lbl::CODE_B6CAC8, 0xB6CAB2);                                 // $B6:CAB2  JSR $CAC8

    KIT_BLOCK(0xB6CAB5, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CAB5, 0x4E))); // $B6:CAB5  LDA $4E
    kit_cmp16(cpu, 0x0002);                                              // $B6:CAB7  CMP #$0002
    if (kit_branch(cpu, 0xB6CAB5, !cpu->flag_c)) goto block_CAC7;        // $B6:CABA  BCC $CAC7

    KIT_BLOCK(0xB6CABC, kit_cycles(kW16, kW16, {0xE6, 0xC5, 0xD0}));
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0xB6CABC, 0x4C));             // $B6:CABC  INC $4C
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CABC, 0x4C)));        // $B6:CABE  CMP $4C
    if (kit_branch(cpu, 0xB6CABC, !cpu->flag_z)) KIT_JMP(lbl::CODE_B6CB3E, 0xB6CAC0); // $B6:CAC0  BNE $CB3E

    KIT_BLOCK(0xB6CAC2, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0003);                                              // $B6:CAC2  CMP #$0003
    if (kit_branch(cpu, 0xB6CAC2, cpu->flag_z)) KIT_JMP(lbl::CODE_B6CB2F, 0xB6CAC5); // $B6:CAC5  BEQ $CB2F

block_CAC7:
    KIT_BLOCK(0xB6CAC7, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6CAC7);                                                   // $B6:CAC7  RTL
}
