// Slot-type restore after the OAM pass (JSL, from CODE_809964): while bit
// 9 ($0200) of GameStateFlags is clear, the saved type words $1665 + X go
// back to the type words $0D45 + X for the slot offsets 6 to $32 (X = $34
// on return, A = the last word copied); with bit 9 set nothing is written
// (A = $0200).
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_B882F2 exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $B8:82D9  AD 79 05     LDA $0579
//   $B8:82DC  29 00 02     AND #$0200
//   $B8:82DF  D0 10        BNE $82F1
//   $B8:82E1  A2 06 00     LDX #$0006
//   $B8:82E4  BD 65 16     LDA $1665,X
//   $B8:82E7  9D 45 0D     STA $0D45,X
//   $B8:82EA  E8           INX
//   $B8:82EB  E8           INX
//   $B8:82EC  E0 34 00     CPX #$0034
//   $B8:82EF  D0 F3        BNE $82E4
//   $B8:82F1  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B882D9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B882D9_M0X0", 0xB882D9);

    KIT_BLOCK(0xB882D9, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $B8:82D9  LDA $0579
    kit_and16(cpu, 0x0200);                                              // $B8:82DC  AND #$0200
    if (kit_branch(cpu, 0xB882D9, !cpu->flag_z)) goto block_82F1;        // $B8:82DF  BNE $82F1

    KIT_BLOCK(0xB882E1, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0006);                                    // $B8:82E1  LDX #$0006

block_82E4:
    KIT_BLOCK(0xB882E4, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB882E4, 0x1665))); // $B8:82E4  LDA $1665,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D45), cpu->a);                       // $B8:82E7  STA $0D45,X
    kit_inx16<kNoFlags>(cpu);                                            // $B8:82EA  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B8:82EB  INX
    kit_cpx16(cpu, 0x0034);                                              // $B8:82EC  CPX #$0034
    if (kit_branch(cpu, 0xB882E4, !cpu->flag_z)) goto block_82E4;        // $B8:82EF  BNE $82E4

block_82F1:
    KIT_BLOCK(0xB882F1, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB882F1);                                                   // $B8:82F1  RTL
}
