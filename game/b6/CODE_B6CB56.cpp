// Report wait after success of sub-controller A: the required count is 3, or 4 when ChildLink4 is
// set; when MinigameParam equals it the success outcome CODE_B6CCC6 runs, else MinigameParam is
// cleared. RTL.
//
// Bytes reconstructed from the routine's steps; they fill the space up to the next label
// ($B6:CB6D) exactly, which fixes their length but not the choice of instructions.
// free bytes: $B6:CB5F INC A for the step's +1/-1 within the extent (shortest)
//
// precision: reconstructed
//
//   $B6:CB56  BB           TYX
//   $B6:CB57  A9 03 00     LDA #$0003
//   $B6:CB5A  BC 91 14     LDY $1491,X
//   $B6:CB5D  F0 01        BEQ $CB60
//   $B6:CB5F  1A           INC A
//   $B6:CB60  DD F9 14     CMP $14F9,X
//   $B6:CB63  D0 04        BNE $CB69
//   $B6:CB65  20 C6 CC     JSR $CCC6
//   $B6:CB68  6B           RTL
//   $B6:CB69  9E F9 14     STZ $14F9,X
//   $B6:CB6C  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CB56_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CB56_M0X0", 0xB6CB56);

    KIT_BLOCK(0xB6CB56, kit_cycles(kW16, kW16, {0xBB, 0xA9, 0xBC, 0xF0}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:CB56  TYX
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $B6:CB57  LDA #$0003
    kit_ldy16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CB56, 0x1491))); // $B6:CB5A  LDY $1491,X
    if (kit_branch(cpu, 0xB6CB56, cpu->flag_z)) goto block_CB60;         // $B6:CB5D  BEQ $CB60

    KIT_BLOCK(0xB6CB5F, kit_cycles(kW16, kW16, {0x1A}));
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:CB5F  INC A

block_CB60:
    KIT_BLOCK(0xB6CB60, kit_cycles(kW16, kW16, {0xDD, 0xD0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CB60, 0x14F9)));  // $B6:CB60  CMP $14F9,X
    if (kit_branch(cpu, 0xB6CB60, !cpu->flag_z)) goto block_CB69;        // $B6:CB63  BNE $CB69

    KIT_BLOCK(0xB6CB65, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6CCC6, 0xB6CB65);                                 // $B6:CB65  JSR $CCC6

    KIT_BLOCK(0xB6CB68, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6CB68);                                                   // $B6:CB68  RTL

block_CB69:
    KIT_BLOCK(0xB6CB69, kit_cycles(kW16, kW16, {0x9E, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), 0);                            // $B6:CB69  STZ $14F9,X
    KIT_RTL(0xB6CB6C);                                                   // $B6:CB6C  RTL
}
