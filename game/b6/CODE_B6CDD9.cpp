// Clearing phase (phase 0, Y = the controller): idle while MinigameParam is zero or positive (a
// branch into CODE_B6CE00). On a negative trigger: MinigamePhase + 1, MinigameTimer = 45, and the
// sprites named by ChildLink1-ChildLink4 are removed in that order (CODE_B6CE01, each with an
// effect sprite in its place); the link words keep their values and CurrentSpriteSlot is left on
// the last slot removed. Runs into CODE_B6CE00.
//
// Bytes reconstructed from the routine's steps; they run up to the lone RTL at $B6:CE00, which
// fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:CDD9  BB           TYX
//   $B6:CDDA  BD F9 14     LDA $14F9,X
//   $B6:CDDD  10 21        BPL $CE00
//   $B6:CDDF  FE 61 15     INC $1561,X
//   $B6:CDE2  A9 2D 00     LDA #$002D
//   $B6:CDE5  9D 05 11     STA $1105,X
//   $B6:CDE8  BC 75 13     LDY $1375,X
//   $B6:CDEB  20 01 CE     JSR $CE01
//   $B6:CDEE  BC E9 13     LDY $13E9,X
//   $B6:CDF1  20 01 CE     JSR $CE01
//   $B6:CDF4  BC 5D 14     LDY $145D,X
//   $B6:CDF7  20 01 CE     JSR $CE01
//   $B6:CDFA  BC 91 14     LDY $1491,X
//   $B6:CDFD  20 01 CE     JSR $CE01
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CDD9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CDD9_M0X0", 0xB6CDD9);

    KIT_BLOCK(0xB6CDD9, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0x10}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:CDD9  TYX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CDD9, 0x14F9)));  // $B6:CDDA  LDA $14F9,X
    if (kit_branch(cpu, 0xB6CDD9, !cpu->flag_n)) KIT_JMP(lbl::CODE_B6CE00, 0xB6CDDD); // $B6:CDDD  BPL $CE00

    KIT_BLOCK(0xB6CDDF, kit_cycles(kW16, kW16, {0xFE, 0xA9, 0x9D, 0xBC, 0x20}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1561));                    // $B6:CDDF  INC $1561,X
    kit_lda16<kNoFlags>(cpu, 0x002D);                                    // $B6:CDE2  LDA #$002D
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), cpu->a);                       // $B6:CDE5  STA $1105,X
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CDDF, 0x1375)));  // $B6:CDE8  LDY $1375,X
    KIT_JSR(lbl::CODE_B6CE01, 0xB6CDEB);                                 // $B6:CDEB  JSR $CE01

    KIT_BLOCK(0xB6CDEE, kit_cycles(kW16, kW16, {0xBC, 0x20}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CDEE, 0x13E9)));  // $B6:CDEE  LDY $13E9,X
    KIT_JSR(lbl::CODE_B6CE01, 0xB6CDF1);                                 // $B6:CDF1  JSR $CE01

    KIT_BLOCK(0xB6CDF4, kit_cycles(kW16, kW16, {0xBC, 0x20}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CDF4, 0x145D)));  // $B6:CDF4  LDY $145D,X
    KIT_JSR(lbl::CODE_B6CE01, 0xB6CDF7);                                 // $B6:CDF7  JSR $CE01

    KIT_BLOCK(0xB6CDFA, kit_cycles(kW16, kW16, {0xBC, 0x20}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CDFA, 0x1491)));  // $B6:CDFA  LDY $1491,X
    KIT_JSR(lbl::CODE_B6CE01, 0xB6CDFD);                                 // $B6:CDFD  JSR $CE01
    KIT_JMP(lbl::CODE_B6CE00, 0xB6CDFD);                                 // falls into $B6:CE00
}
