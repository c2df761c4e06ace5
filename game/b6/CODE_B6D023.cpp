// Completion wait (Y = the controller): when the sprite in ChildLink1 is in state 4, MinigameState
// + 1, the follow-up sprite is spawned at the top of the view (CODE_B6E7B6, carry not tested) and
// linked in ChildLink1, ChildLink2 = 0. RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D040) fixes their length.
// free bytes: $B6:D035-$D036 LDX $82 direct page (shortest)
// free bytes: $B6:D037-$D038 LDA $86 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D023  BB           TYX
//   $B6:D024  BC 75 13     LDY $1375,X
//   $B6:D027  B9 29 10     LDA $1029,Y
//   $B6:D02A  C9 04 00     CMP #$0004
//   $B6:D02D  D0 10        BNE $D03F
//   $B6:D02F  FE 29 10     INC $1029,X
//   $B6:D032  20 B6 E7     JSR $E7B6
//   $B6:D035  A6 82        LDX $82
//   $B6:D037  A5 86        LDA $86
//   $B6:D039  9D 75 13     STA $1375,X
//   $B6:D03C  9E E9 13     STZ $13E9,X
//   $B6:D03F  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D023_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D023_M0X0", 0xB6D023);

    KIT_BLOCK(0xB6D023, kit_cycles(kW16, kW16, {0xBB, 0xBC, 0xB9, 0xC9, 0xD0}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:D023  TYX
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D023, 0x1375))); // $B6:D024  LDY $1375,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D023, 0x1029))); // $B6:D027  LDA $1029,Y
    kit_cmp16(cpu, 0x0004);                                              // $B6:D02A  CMP #$0004
    if (kit_branch(cpu, 0xB6D023, !cpu->flag_z)) goto block_D03F;        // $B6:D02D  BNE $D03F

    KIT_BLOCK(0xB6D02F, kit_cycles(kW16, kW16, {0xFE, 0x20}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:D02F  INC $1029,X
    KIT_JSR(lbl::CODE_B6E7B6, 0xB6D032);                                 // $B6:D032  JSR $E7B6

    KIT_BLOCK(0xB6D035, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0x9D, 0x9E}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D035, 0x82))); // $B6:D035  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D035, 0x86)));        // $B6:D037  LDA $86
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:D039  STA $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), 0);                            // $B6:D03C  STZ $13E9,X

block_D03F:
    KIT_BLOCK(0xB6D03F, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6D03F);                                                   // $B6:D03F  RTL
}
