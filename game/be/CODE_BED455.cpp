// Script callback, hero-dependent sound: nothing while bit 0 of
// GameStateFlags ($0579) is set; otherwise Y = the active hero's slot
// (Player_GetIndexOffset_Far) and sound effect $5D (Y = 2) or $5E through
// Sound_QueueSFX_Alt2_Far. Long return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:D458-$D45A AND #$0001 for "GameStateFlags AND $0001" (mnemonic)
// free bytes: $BE:D45B-$D45C BNE to the last RTL for "not 0: return" (shortest)
// free bytes: $BE:D461-$D46B LDA #$005D / CPY #$0002 / BEQ / LDA #$005E for the choice (shortest)
//
// precision: reconstructed
//
//   $BE:D455  AD 79 05     LDA $0579
//   $BE:D458  29 01 00     AND #$0001
//   $BE:D45B  D0 13        BNE $D470
//   $BE:D45D  22 9C 9B 80  JSL $80:9B9C
//   $BE:D461  A9 5D 00     LDA #$005D
//   $BE:D464  C0 02 00     CPY #$0002
//   $BE:D467  F0 03        BEQ $D46C
//   $BE:D469  A9 5E 00     LDA #$005E
//   $BE:D46C  22 27 FB BF  JSL $BF:FB27
//   $BE:D470  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BED455_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BED455_M0X0", 0xBED455);

    KIT_BLOCK(0xBED455, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579))); // $BE:D455  LDA $0579
    kit_and16(cpu, 0x0001);                                        // $BE:D458  AND #$0001
    if (kit_branch(cpu, 0xBED455, !cpu->flag_z)) goto block_D470;  // $BE:D45B  BNE $D470

    KIT_BLOCK(0xBED45D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBED45D);             // $BE:D45D  JSL $80:9B9C

    KIT_BLOCK(0xBED461, kit_cycles(kW16, kW16, {0xA9, 0xC0, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x005D);                              // $BE:D461  LDA #$005D
    kit_cpy16(cpu, 0x0002);                                        // $BE:D464  CPY #$0002
    if (kit_branch(cpu, 0xBED461, cpu->flag_z)) goto block_D46C;   // $BE:D467  BEQ $D46C

    KIT_BLOCK(0xBED469, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x005E);                                        // $BE:D469  LDA #$005E

block_D46C:
    KIT_BLOCK(0xBED46C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sound_QueueSFX_Alt2_Far, 0xBED46C);               // $BE:D46C  JSL $BF:FB27

block_D470:
    KIT_BLOCK(0xBED470, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBED470);                                             // $BE:D470  RTL
}
