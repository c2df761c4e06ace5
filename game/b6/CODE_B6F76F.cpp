// Release of the checkpoint barrel's heroes at its countdown break: the
// active hero's state word back from the barrel's $145D, its attached sprite
// released (CODE_B6F795, Y saved around it), and while bit 0 of
// GameStateFlags is set the other hero's (slot XOR 6) back from $1491; RTS.
//
// Bytes reconstructed from the routine's steps; its block starts and call sites
// fix every instruction length.
//
// extent: $B6:F76F-$F794, the routine's stated addresses
// free bytes: $B6:F773 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:F76F JSL Player_GetIndexOffset_Far
// stated at: $B6:F773 block
// stated at: $B6:F77C JSR CODE_B6F795
// stated at: $B6:F77F block
// stated at: $B6:F788 block
// stated at: $B6:F789 block
//
// precision: reconstructed
//
//   $B6:F76F  22 9C 9B 80  JSL $80:9B9C
//   $B6:F773  A6 82        LDX $82
//   $B6:F775  BD 5D 14     LDA $145D,X
//   $B6:F778  99 29 10     STA $1029,Y
//   $B6:F77B  5A           PHY
//   $B6:F77C  20 95 F7     JSR $F795
//   $B6:F77F  7A           PLY
//   $B6:F780  AD 79 05     LDA $0579
//   $B6:F783  29 01 00     AND #$0001
//   $B6:F786  D0 01        BNE $F789
//   $B6:F788  60           RTS
//   $B6:F789  98           TYA
//   $B6:F78A  49 06 00     EOR #$0006
//   $B6:F78D  A8           TAY
//   $B6:F78E  BD 91 14     LDA $1491,X
//   $B6:F791  99 29 10     STA $1029,Y
//   $B6:F794  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F76F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F76F_M0X0", 0xB6F76F);

    KIT_BLOCK(0xB6F76F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6F76F);                   // $B6:F76F  JSL $80:9B9C

    KIT_BLOCK(0xB6F773, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x99, 0x5A, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F773, 0x82))); // $B6:F773  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F773, 0x145D)));  // $B6:F775  LDA $145D,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $B6:F778  STA $1029,Y
    kit_phy16(cpu);                                                      // $B6:F77B  PHY
    KIT_JSR(lbl::CODE_B6F795, 0xB6F77C);                                 // $B6:F77C  JSR $F795

    KIT_BLOCK(0xB6F77F, kit_cycles(kW16, kW16, {0x7A, 0xAD, 0x29, 0xD0}));
    kit_ply16<kNoFlags>(cpu);                                            // $B6:F77F  PLY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $B6:F780  LDA $0579
    kit_and16(cpu, 0x0001);                                              // $B6:F783  AND #$0001
    if (kit_branch(cpu, 0xB6F77F, !cpu->flag_z)) goto block_F789;        // $B6:F786  BNE $F789

    KIT_BLOCK(0xB6F788, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6F788);                                                   // $B6:F788  RTS

block_F789:
    KIT_BLOCK(0xB6F789, kit_cycles(kW16, kW16, {0x98, 0x49, 0xA8, 0xBD, 0x99, 0x60}));
    kit_tya16<kNoFlags>(cpu);                                            // $B6:F789  TYA
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $B6:F78A  EOR #$0006
    kit_tay16<kNoFlags>(cpu);                                            // $B6:F78D  TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F789, 0x1491)));  // $B6:F78E  LDA $1491,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $B6:F791  STA $1029,Y
    KIT_RTS(0xB6F794);                                                   // $B6:F794  RTS
}
