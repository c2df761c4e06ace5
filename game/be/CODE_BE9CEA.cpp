// Script callback: when bit 5 of LevelFlags is set, the current sprite
// takes state $50, SpritePassFlags becomes 3 (camera tracking off, the
// sprite pass's other main-slot walk) and the screen fades to black (the
// word $820F at $051A: brightness 15, fade control $82, one step down
// every second frame). With bit 5 clear nothing changes.
//
// Bytes reconstructed from the routine's steps; its blocks and RTLs fix
// the instruction lengths.
//
// free bytes: $BE:9CF3 $82 direct page, not absolute $0082 (shortest)
// stated at: $BE:9CEA block
// stated at: $BE:9CF2 block
// stated at: $BE:9CF2 RTL
// stated at: $BE:9CF3 block
// stated at: $BE:9D07 RTL
//
// precision: reconstructed
//
//   $BE:9CEA  AD 15 1E     LDA $1E15
//   $BE:9CED  29 20 00     AND #$0020
//   $BE:9CF0  D0 01        BNE $9CF3
//   $BE:9CF2  6B           RTL
//   $BE:9CF3  A6 82        LDX $82
//   $BE:9CF5  A9 50 00     LDA #$0050
//   $BE:9CF8  9D 29 10     STA $1029,X
//   $BE:9CFB  A9 03 00     LDA #$0003
//   $BE:9CFE  8D 29 19     STA $1929
//   $BE:9D01  A9 0F 82     LDA #$820F
//   $BE:9D04  8D 1A 05     STA $051A
//   $BE:9D07  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE9CEA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE9CEA_M0X0", 0xBE9CEA);

    KIT_BLOCK(0xBE9CEA, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));       // $BE:9CEA  LDA $1E15
    kit_and16(cpu, 0x0020);                                              // $BE:9CED  AND #$0020
    if (kit_branch(cpu, 0xBE9CEA, !cpu->flag_z)) goto block_9CF3;        // $BE:9CF0  BNE $9CF3

    KIT_BLOCK(0xBE9CF2, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE9CF2);                                                   // $BE:9CF2  RTL

block_9CF3:
    KIT_BLOCK(0xBE9CF3, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA9, 0x8D, 0xA9, 0x8D, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE9CF3, 0x82))); // $BE:9CF3  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0050);                                    // $BE:9CF5  LDA #$0050
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BE:9CF8  STA $1029,X
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $BE:9CFB  LDA #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $BE:9CFE  STA $1929
    kit_lda16(cpu, 0x820F);                                              // $BE:9D01  LDA #$820F
    kit_wr16(cpu, kit_abs(cpu, 0x051A), cpu->a);                         // $BE:9D04  STA $051A
    KIT_RTL(0xBE9D07);                                                   // $BE:9D07  RTL
}
