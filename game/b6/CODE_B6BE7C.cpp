// Light-gimmick controller, state 1 (switch on): a switch timer that is not
// 0 is counted down and clears the switch bit when it reaches 0. With the
// switch bit clear: state 2, toggle list $BFB5 from its start, first
// parameter 0, sound $58 and the lighting bit cleared. Ends in the frame
// tail CODE_B6BE4D.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $B6:BE97 $B6:BEBC BRA, not JMP (shortest)
// stated at: $B6:BE7C block
// stated at: $B6:BE81 block
// stated at: $B6:BE86 block
// stated at: $B6:BE8F block
// stated at: $B6:BE97 block
// stated at: $B6:BE99 block
// stated at: $B6:BEB3 block
//
// precision: reconstructed
//
//   $B6:BE7C  AD 21 1E     LDA $1E21
//   $B6:BE7F  F0 0E        BEQ $BE8F
//   $B6:BE81  CE 21 1E     DEC $1E21
//   $B6:BE84  D0 09        BNE $BE8F
//   $B6:BE86  AD 79 05     LDA $0579
//   $B6:BE89  29 FF FE     AND #$FEFF
//   $B6:BE8C  8D 79 05     STA $0579
//   $B6:BE8F  AD 79 05     LDA $0579
//   $B6:BE92  29 00 01     AND #$0100
//   $B6:BE95  F0 02        BEQ $BE99
//   $B6:BE97  80 B4        BRA $BE4D
//   $B6:BE99  BB           TYX
//   $B6:BE9A  A9 02 00     LDA #$0002
//   $B6:BE9D  9D 29 10     STA $1029,X
//   $B6:BEA0  A9 B5 BF     LDA #$BFB5
//   $B6:BEA3  9D 75 13     STA $1375,X
//   $B6:BEA6  9E E9 13     STZ $13E9,X
//   $B6:BEA9  9E 5D 14     STZ $145D,X
//   $B6:BEAC  A9 58 00     LDA #$0058
//   $B6:BEAF  22 27 FB BF  JSL $BF:FB27
//   $B6:BEB3  AD 79 05     LDA $0579
//   $B6:BEB6  29 FF FD     AND #$FDFF
//   $B6:BEB9  8D 79 05     STA $0579
//   $B6:BEBC  80 8F        BRA $BE4D
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BE7C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BE7C_M0X0", 0xB6BE7C);

    KIT_BLOCK(0xB6BE7C, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E21)));   // $B6:BE7C  LDA $1E21
    if (kit_branch(cpu, 0xB6BE7C, cpu->flag_z)) goto block_BE8F;   // $B6:BE7F  BEQ $BE8F

    KIT_BLOCK(0xB6BE81, kit_cycles(kW16, kW16, {0xCE, 0xD0}));
    kit_dec16<kFlagZ>(cpu, kit_abs(cpu, 0x1E21));                  // $B6:BE81  DEC $1E21
    if (kit_branch(cpu, 0xB6BE81, !cpu->flag_z)) goto block_BE8F;  // $B6:BE84  BNE $BE8F

    KIT_BLOCK(0xB6BE86, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x8D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579))); // $B6:BE86  LDA $0579
    kit_and16<kNoFlags>(cpu, 0xFEFF);                              // $B6:BE89  AND #$FEFF
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                   // $B6:BE8C  STA $0579

block_BE8F:
    KIT_BLOCK(0xB6BE8F, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579))); // $B6:BE8F  LDA $0579
    kit_and16(cpu, 0x0100);                                        // $B6:BE92  AND #$0100
    if (kit_branch(cpu, 0xB6BE8F, cpu->flag_z)) goto block_BE99;   // $B6:BE95  BEQ $BE99

    KIT_BLOCK(0xB6BE97, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_B6BE4D, 0xB6BE97);                           // $B6:BE97  BRA $BE4D

block_BE99:
    KIT_BLOCK(0xB6BE99, kit_cycles(kW16, kW16, {0xBB, 0xA9, 0x9D, 0xA9, 0x9D, 0x9E, 0x9E, 0xA9, 0x22}));
    kit_tyx16<kNoFlags>(cpu);                                      // $B6:BE99  TYX
    kit_lda16<kNoFlags>(cpu, 0x0002);                              // $B6:BE9A  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                 // $B6:BE9D  STA $1029,X
    kit_lda16<kNoFlags>(cpu, 0xBFB5);                              // $B6:BEA0  LDA #$BFB5
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                 // $B6:BEA3  STA $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), 0);                      // $B6:BEA6  STZ $13E9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), 0);                      // $B6:BEA9  STZ $145D,X
    kit_lda16(cpu, 0x0058);                                        // $B6:BEAC  LDA #$0058
    KIT_JSL(lbl::Sound_QueueSFX_Alt2_Far, 0xB6BEAF);               // $B6:BEAF  JSL $BF:FB27

    KIT_BLOCK(0xB6BEB3, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x8D, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579))); // $B6:BEB3  LDA $0579
    kit_and16(cpu, 0xFDFF);                                        // $B6:BEB6  AND #$FDFF
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                   // $B6:BEB9  STA $0579
    KIT_JMP(lbl::CODE_B6BE4D, 0xB6BEBC);                           // $B6:BEBC  BRA $BE4D
}
