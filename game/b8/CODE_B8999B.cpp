// Spawned sprite set-up by bit 9 of the game-state flags: state word 0 or 1,
// collision class reduced to bit 6, $109D cleared, and animation $0185 or
// $0188 started on the sprite in $86.
//
// Bytes assembled from the routine's steps; they fit its block addresses and
// block cycle counts.
//
// free bytes: $B8:999B $86 direct page, not absolute $0086 (shortest)
// stated at: $B8:99A5 block
// stated at: $B8:99B8 JSL CODE_BE802F
// stated at: $B8:99BC block
// stated at: $B8:99BD RTL
// stated at: $B8:99BE block
// stated at: $B8:99D4 JSL CODE_BE802F
// stated at: $B8:99D8 block
// stated at: $B8:99D9 RTL
//
// precision: reconstructed
//
//   $B8:999B  A6 86        LDX $86  // cycles 14
//   $B8:999D  AD 79 05     LDA $0579
//   $B8:99A0  29 00 02     AND #$0200
//   $B8:99A3  D0 19        BNE $99BE
//   $B8:99A5  9E 29 10     STZ $1029,X  // cycles 40
//   $B8:99A8  BD A1 11     LDA $11A1,X
//   $B8:99AB  29 40 00     AND #$0040
//   $B8:99AE  9D A1 11     STA $11A1,X
//   $B8:99B1  9E 9D 10     STZ $109D,X
//   $B8:99B4  8B           PHB
//   $B8:99B5  A9 85 01     LDA #$0185
//   $B8:99B8  22 2F 80 BE  JSL $BE:802F
//   $B8:99BC  AB           PLB
//   $B8:99BD  6B           RTL
//   $B8:99BE  A9 01 00     LDA #$0001  // cycles 43
//   $B8:99C1  9D 29 10     STA $1029,X
//   $B8:99C4  9E 9D 10     STZ $109D,X
//   $B8:99C7  BD A1 11     LDA $11A1,X
//   $B8:99CA  29 40 00     AND #$0040
//   $B8:99CD  9D A1 11     STA $11A1,X
//   $B8:99D0  8B           PHB
//   $B8:99D1  A9 88 01     LDA #$0188
//   $B8:99D4  22 2F 80 BE  JSL $BE:802F
//   $B8:99D8  AB           PLB
//   $B8:99D9  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8999B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8999B_M0X0", 0xB8999B);

    KIT_BLOCK(0xB8999B, kit_cycles(kW16, kW16, {0xA6, 0xAD, 0x29, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8999B, 0x86))); // $B8:999B  LDX $86
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $B8:999D  LDA $0579
    kit_and16<kFlagZ>(cpu, 0x0200);                                      // $B8:99A0  AND #$0200
    if (kit_branch(cpu, 0xB8999B, !cpu->flag_z)) goto block_99BE;        // $B8:99A3  BNE $99BE

    KIT_BLOCK(0xB899A5, kit_cycles(kW16, kW16, {0x9E, 0xBD, 0x29, 0x9D, 0x9E, 0x8B, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                            // $B8:99A5  STZ $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB899A5, 0x11A1))); // $B8:99A8  LDA $11A1,X
    kit_and16<kNoFlags>(cpu, 0x0040);                                    // $B8:99AB  AND #$0040
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $B8:99AE  STA $11A1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x109D), 0);                            // $B8:99B1  STZ $109D,X
    kit_phb(cpu);                                                        // $B8:99B4  PHB
    kit_lda16(cpu, 0x0185);                                              // $B8:99B5  LDA #$0185
    KIT_JSL(lbl::CODE_BE802F, 0xB899B8);                                 // $B8:99B8  JSL $BE:802F

    KIT_BLOCK(0xB899BC, kit_cycles(kW16, kW16, {0xAB, 0x6B}));
    kit_plb(cpu);                                                        // $B8:99BC  PLB
    KIT_RTL(0xB899BD);                                                   // $B8:99BD  RTL

block_99BE:
    KIT_BLOCK(0xB899BE, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9E, 0xBD, 0x29, 0x9D, 0x8B, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $B8:99BE  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B8:99C1  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x109D), 0);                            // $B8:99C4  STZ $109D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB899BE, 0x11A1))); // $B8:99C7  LDA $11A1,X
    kit_and16<kNoFlags>(cpu, 0x0040);                                    // $B8:99CA  AND #$0040
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $B8:99CD  STA $11A1,X
    kit_phb(cpu);                                                        // $B8:99D0  PHB
    kit_lda16(cpu, 0x0188);                                              // $B8:99D1  LDA #$0188
    KIT_JSL(lbl::CODE_BE802F, 0xB899D4);                                 // $B8:99D4  JSL $BE:802F

    KIT_BLOCK(0xB899D8, kit_cycles(kW16, kW16, {0xAB, 0x6B}));
    kit_plb(cpu);                                                        // $B8:99D8  PLB
    KIT_RTL(0xB899D9);                                                   // $B8:99D9  RTL
}
