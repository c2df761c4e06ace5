// Light-gimmick controller, state 2 (switch off): waits for the switch bit;
// when it is set: state 1, toggle list $BFB2 from its start, first parameter
// 0, sound $2D and the lighting bit set. Ends in the frame tail CODE_B6BE4D.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $B6:BEC4-$BEC8 BNE $BEC9 over JMP $BE4D, not one branch: the stated addresses fix the length (stated)
// stated at: $B6:BEBE block
// stated at: $B6:BEC6 block
// stated at: $B6:BEC9 block
// stated at: $B6:BEE3 block
//
// precision: reconstructed
//
//   $B6:BEBE  AD 79 05     LDA $0579
//   $B6:BEC1  29 00 01     AND #$0100
//   $B6:BEC4  D0 03        BNE $BEC9
//   $B6:BEC6  4C 4D BE     JMP $BE4D
//   $B6:BEC9  BB           TYX
//   $B6:BECA  A9 01 00     LDA #$0001
//   $B6:BECD  9D 29 10     STA $1029,X
//   $B6:BED0  A9 B2 BF     LDA #$BFB2
//   $B6:BED3  9D 75 13     STA $1375,X
//   $B6:BED6  9E E9 13     STZ $13E9,X
//   $B6:BED9  9E 5D 14     STZ $145D,X
//   $B6:BEDC  A9 2D 00     LDA #$002D
//   $B6:BEDF  22 27 FB BF  JSL $BF:FB27
//   $B6:BEE3  AD 79 05     LDA $0579
//   $B6:BEE6  09 00 02     ORA #$0200
//   $B6:BEE9  8D 79 05     STA $0579
//   $B6:BEEC  4C 4D BE     JMP $BE4D
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BEBE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BEBE_M0X0", 0xB6BEBE);

    KIT_BLOCK(0xB6BEBE, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579))); // $B6:BEBE  LDA $0579
    kit_and16(cpu, 0x0100);                                        // $B6:BEC1  AND #$0100
    if (kit_branch(cpu, 0xB6BEBE, !cpu->flag_z)) goto block_BEC9;  // $B6:BEC4  BNE $BEC9

    KIT_BLOCK(0xB6BEC6, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_B6BE4D, 0xB6BEC6);                           // $B6:BEC6  JMP $BE4D

block_BEC9:
    KIT_BLOCK(0xB6BEC9, kit_cycles(kW16, kW16, {0xBB, 0xA9, 0x9D, 0xA9, 0x9D, 0x9E, 0x9E, 0xA9, 0x22}));
    kit_tyx16<kNoFlags>(cpu);                                      // $B6:BEC9  TYX
    kit_lda16<kNoFlags>(cpu, 0x0001);                              // $B6:BECA  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                 // $B6:BECD  STA $1029,X
    kit_lda16<kNoFlags>(cpu, 0xBFB2);                              // $B6:BED0  LDA #$BFB2
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                 // $B6:BED3  STA $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), 0);                      // $B6:BED6  STZ $13E9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), 0);                      // $B6:BED9  STZ $145D,X
    kit_lda16(cpu, 0x002D);                                        // $B6:BEDC  LDA #$002D
    KIT_JSL(lbl::Sound_QueueSFX_Alt2_Far, 0xB6BEDF);               // $B6:BEDF  JSL $BF:FB27

    KIT_BLOCK(0xB6BEE3, kit_cycles(kW16, kW16, {0xAD, 0x09, 0x8D, 0x4C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579))); // $B6:BEE3  LDA $0579
    kit_ora16(cpu, 0x0200);                                        // $B6:BEE6  ORA #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                   // $B6:BEE9  STA $0579
    KIT_JMP(lbl::CODE_B6BE4D, 0xB6BEEC);                           // $B6:BEEC  JMP $BE4D
}
