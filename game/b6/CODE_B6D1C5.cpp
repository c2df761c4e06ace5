// Hand-over state of the colour-ramp sub-controller (Y = the controller): the linked sprite's
// state = 4, MinigameState + 1, the follow-up sprite is spawned at the top of the view
// (CODE_B6E7B6, carry not tested) and linked in ChildLink1, ChildLink2 = 0. RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D1E0) fixes their length.
// free bytes: $B6:D1D5-$D1D6 LDX $82 direct page (shortest)
// free bytes: $B6:D1D7-$D1D8 LDA $86 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D1C5  BE 75 13     LDX $1375,Y
//   $B6:D1C8  A9 04 00     LDA #$0004
//   $B6:D1CB  9D 29 10     STA $1029,X
//   $B6:D1CE  BB           TYX
//   $B6:D1CF  FE 29 10     INC $1029,X
//   $B6:D1D2  20 B6 E7     JSR $E7B6
//   $B6:D1D5  A6 82        LDX $82
//   $B6:D1D7  A5 86        LDA $86
//   $B6:D1D9  9D 75 13     STA $1375,X
//   $B6:D1DC  9E E9 13     STZ $13E9,X
//   $B6:D1DF  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D1C5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D1C5_M0X0", 0xB6D1C5);

    KIT_BLOCK(0xB6D1C5, kit_cycles(kW16, kW16, {0xBE, 0xA9, 0x9D, 0xBB, 0xFE, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D1C5, 0x1375))); // $B6:D1C5  LDX $1375,Y
    kit_lda16<kNoFlags>(cpu, 0x0004);                                    // $B6:D1C8  LDA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:D1CB  STA $1029,X
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:D1CE  TYX
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:D1CF  INC $1029,X
    KIT_JSR(lbl::CODE_B6E7B6, 0xB6D1D2);                                 // $B6:D1D2  JSR $E7B6

    KIT_BLOCK(0xB6D1D5, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0x9D, 0x9E, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D1D5, 0x82))); // $B6:D1D5  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D1D5, 0x86)));        // $B6:D1D7  LDA $86
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:D1D9  STA $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), 0);                            // $B6:D1DC  STZ $13E9,X
    KIT_RTL(0xB6D1DF);                                                   // $B6:D1DF  RTL
}
