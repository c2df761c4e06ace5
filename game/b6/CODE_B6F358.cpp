// Entrance-triggered hero launcher, waiting: while the launcher's entrance number $1375,Y differs
// from EntranceNumber only the narrow off-screen check with placement handling runs (long tail
// jump to CODE_BDF4DF); on its entrance the countdown $13E9 starts at 48 and the state word rises,
// with no off-screen check in that frame.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:F36E) fixes their length.
// free bytes: $B6:F35B-$F35C CMP $3E direct page (shortest)
//
// precision: reconstructed
//
//   $B6:F358  B9 75 13     LDA $1375,Y
//   $B6:F35B  C5 3E        CMP $3E
//   $B6:F35D  F0 04        BEQ $F363
//   $B6:F35F  5C DF F4 BD  JML $BD:F4DF
//   $B6:F363  BB           TYX
//   $B6:F364  A9 30 00     LDA #$0030
//   $B6:F367  9D E9 13     STA $13E9,X
//   $B6:F36A  FE 29 10     INC $1029,X
//   $B6:F36D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F358_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F358_M0X0", 0xB6F358);

    KIT_BLOCK(0xB6F358, kit_cycles(kW16, kW16, {0xB9, 0xC5, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6F358, 0x1375))); // $B6:F358  LDA $1375,Y
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F358, 0x3E)));        // $B6:F35B  CMP $3E
    if (kit_branch(cpu, 0xB6F358, cpu->flag_z)) goto block_F363;         // $B6:F35D  BEQ $F363

    KIT_BLOCK(0xB6F35F, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF4DF, 0xB6F35F);                                 // $B6:F35F  JML $BD:F4DF

block_F363:
    KIT_BLOCK(0xB6F363, kit_cycles(kW16, kW16, {0xBB, 0xA9, 0x9D, 0xFE, 0x6B}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:F363  TYX
    kit_lda16<kNoFlags>(cpu, 0x0030);                                    // $B6:F364  LDA #$0030
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:F367  STA $13E9,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:F36A  INC $1029,X
    KIT_RTL(0xB6F36D);                                                   // $B6:F36D  RTL
}
