// Single-child settle wait of sub-controller A: once the child in ChildLink1 is in state 2,
// MinigameResult 1, MinigamePhase + 1 and MinigameParam 0. RTL.
//
// Bytes reconstructed from the routine's steps; they fill the space up to the next label
// ($B6:CB90) exactly, which fixes their length but not the choice of instructions.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:CB77  BE 75 13     LDX $1375,Y
//   $B6:CB7A  BD 29 10     LDA $1029,X
//   $B6:CB7D  C9 02 00     CMP #$0002
//   $B6:CB80  D0 0D        BNE $CB8F
//   $B6:CB82  BB           TYX
//   $B6:CB83  A9 01 00     LDA #$0001
//   $B6:CB86  9D 09 12     STA $1209,X
//   $B6:CB89  FE 61 15     INC $1561,X
//   $B6:CB8C  9E F9 14     STZ $14F9,X
//   $B6:CB8F  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CB77_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CB77_M0X0", 0xB6CB77);

    KIT_BLOCK(0xB6CB77, kit_cycles(kW16, kW16, {0xBE, 0xBD, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CB77, 0x1375))); // $B6:CB77  LDX $1375,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CB77, 0x1029))); // $B6:CB7A  LDA $1029,X
    kit_cmp16(cpu, 0x0002);                                              // $B6:CB7D  CMP #$0002
    if (kit_branch(cpu, 0xB6CB77, !cpu->flag_z)) goto block_CB8F;        // $B6:CB80  BNE $CB8F

    KIT_BLOCK(0xB6CB82, kit_cycles(kW16, kW16, {0xBB, 0xA9, 0x9D, 0xFE, 0x9E}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:CB82  TYX
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $B6:CB83  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1209), cpu->a);                       // $B6:CB86  STA $1209,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x1561));                              // $B6:CB89  INC $1561,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), 0);                            // $B6:CB8C  STZ $14F9,X

block_CB8F:
    KIT_BLOCK(0xB6CB8F, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6CB8F);                                                   // $B6:CB8F  RTL
}
