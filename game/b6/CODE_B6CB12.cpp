// Per-child step of the four-child order (X = the child, A = its position number): A is compared
// with the child's ItemCode; a settled child (state 2) adds 1 to DP $4E and, when the two were
// equal, 1 to DP $4C; a child in any other state changes neither. RTS.
//
// Bytes reconstructed from the routine's steps; they fill the space up to the next label
// ($B6:CB2F) exactly, which fixes their length but not the choice of instructions.
// free bytes: $B6:CB1F-$CB20 INC $4C direct page (shortest)
// free bytes: $B6:CB21-$CB22 INC $4E direct page (shortest)
// free bytes: $B6:CB2C-$CB2D INC $4E direct page (shortest)
//
// precision: reconstructed
//
//   $B6:CB12  DD C5 14     CMP $14C5,X
//   $B6:CB15  D0 0D        BNE $CB24
//   $B6:CB17  BD 29 10     LDA $1029,X
//   $B6:CB1A  C9 02 00     CMP #$0002
//   $B6:CB1D  D0 0F        BNE $CB2E
//   $B6:CB1F  E6 4C        INC $4C
//   $B6:CB21  E6 4E        INC $4E
//   $B6:CB23  60           RTS
//   $B6:CB24  BD 29 10     LDA $1029,X
//   $B6:CB27  C9 02 00     CMP #$0002
//   $B6:CB2A  D0 02        BNE $CB2E
//   $B6:CB2C  E6 4E        INC $4E
//   $B6:CB2E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CB12_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CB12_M0X0", 0xB6CB12);

    KIT_BLOCK(0xB6CB12, kit_cycles(kW16, kW16, {0xDD, 0xD0}));
    kit_cmp16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CB12, 0x14C5))); // $B6:CB12  CMP $14C5,X
    if (kit_branch(cpu, 0xB6CB12, !cpu->flag_z)) goto block_CB24;        // $B6:CB15  BNE $CB24

    KIT_BLOCK(0xB6CB17, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CB17, 0x1029))); // $B6:CB17  LDA $1029,X
    kit_cmp16(cpu, 0x0002);                                              // $B6:CB1A  CMP #$0002
    if (kit_branch(cpu, 0xB6CB17, !cpu->flag_z)) goto block_CB2E;        // $B6:CB1D  BNE $CB2E

    KIT_BLOCK(0xB6CB1F, kit_cycles(kW16, kW16, {0xE6, 0xE6, 0x60}));
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0xB6CB1F, 0x4C));             // $B6:CB1F  INC $4C
    kit_inc16(cpu, kit_dp_c(cpu, 0xB6CB1F, 0x4E));                       // $B6:CB21  INC $4E
    KIT_RTS(0xB6CB23);                                                   // $B6:CB23  RTS

block_CB24:
    KIT_BLOCK(0xB6CB24, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CB24, 0x1029))); // $B6:CB24  LDA $1029,X
    kit_cmp16(cpu, 0x0002);                                              // $B6:CB27  CMP #$0002
    if (kit_branch(cpu, 0xB6CB24, !cpu->flag_z)) goto block_CB2E;        // $B6:CB2A  BNE $CB2E

    KIT_BLOCK(0xB6CB2C, kit_cycles(kW16, kW16, {0xE6}));
    kit_inc16(cpu, kit_dp_c(cpu, 0xB6CB2C, 0x4E));                       // $B6:CB2C  INC $4E

block_CB2E:
    KIT_BLOCK(0xB6CB2E, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6CB2E);                                                   // $B6:CB2E  RTS
}
