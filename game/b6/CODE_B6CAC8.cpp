// Per-child step of the three-child match (X = the child): a child whose state is not 2 (settled)
// is passed over; otherwise DP $4E += 1, its ItemCode is compared with DP $50 and stored there,
// and DP $4C += 1 when they were equal. RTS; X and Y unchanged.
//
// Bytes reconstructed from the routine's steps; they fill the space up to the next label
// ($B6:CADE) exactly, which fixes their length but not the choice of instructions.
// free bytes: $B6:CAD0-$CAD1 INC $4E direct page (shortest)
// free bytes: $B6:CAD5-$CAD6 CMP $50 direct page (shortest)
// free bytes: $B6:CAD7-$CAD8 STA $50 direct page (shortest)
// free bytes: $B6:CADB-$CADC INC $4C direct page (shortest)
//
// precision: reconstructed
//
//   $B6:CAC8  BD 29 10     LDA $1029,X
//   $B6:CACB  C9 02 00     CMP #$0002
//   $B6:CACE  D0 0D        BNE $CADD
//   $B6:CAD0  E6 4E        INC $4E
//   $B6:CAD2  BD C5 14     LDA $14C5,X
//   $B6:CAD5  C5 50        CMP $50
//   $B6:CAD7  85 50        STA $50
//   $B6:CAD9  D0 02        BNE $CADD
//   $B6:CADB  E6 4C        INC $4C
//   $B6:CADD  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CAC8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CAC8_M0X0", 0xB6CAC8);

    KIT_BLOCK(0xB6CAC8, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CAC8, 0x1029))); // $B6:CAC8  LDA $1029,X
    kit_cmp16(cpu, 0x0002);                                              // $B6:CACB  CMP #$0002
    if (kit_branch(cpu, 0xB6CAC8, !cpu->flag_z)) goto block_CADD;        // $B6:CACE  BNE $CADD

    KIT_BLOCK(0xB6CAD0, kit_cycles(kW16, kW16, {0xE6, 0xBD, 0xC5, 0x85, 0xD0}));
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0xB6CAD0, 0x4E));             // $B6:CAD0  INC $4E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CAD0, 0x14C5))); // $B6:CAD2  LDA $14C5,X
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CAD0, 0x50)));        // $B6:CAD5  CMP $50
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6CAD0, 0x50), cpu->a);                // $B6:CAD7  STA $50
    if (kit_branch(cpu, 0xB6CAD0, !cpu->flag_z)) goto block_CADD;        // $B6:CAD9  BNE $CADD

    KIT_BLOCK(0xB6CADB, kit_cycles(kW16, kW16, {0xE6}));
    kit_inc16(cpu, kit_dp_c(cpu, 0xB6CADB, 0x4C));                       // $B6:CADB  INC $4C

block_CADD:
    KIT_BLOCK(0xB6CADD, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6CADD);                                                   // $B6:CADD  RTS
}
