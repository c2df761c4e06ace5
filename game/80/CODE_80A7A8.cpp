// Spawns the HUD display sprite of one letter: A (the letter's bit) with its
// bytes exchanged is ORed into LetterFlags (the display bit, set even when
// no slot is free), CODE_B58037 spawns the sprite from the init script at
// $B5:Y into a free extra slot, and a spawned sprite gets the state word 2.
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// free bytes: $80:A7B5 $86 direct page, not absolute $0086 (shortest)
// stated at: $80:A7A8 XBA
// stated at: $80:A7AF JSL CODE_B58037
// stated at: $80:A7B3 BCS
// stated at: $80:A7B5 LDX
// stated at: $80:A7BD RTS
//
// precision: reconstructed
//
//   $80:A7A8  EB           XBA
//   $80:A7A9  0D 7F 05     ORA $057F
//   $80:A7AC  8D 7F 05     STA $057F
//   $80:A7AF  22 37 80 B5  JSL $B5:8037
//   $80:A7B3  B0 08        BCS $A7BD
//   $80:A7B5  A6 86        LDX $86
//   $80:A7B7  A9 02 00     LDA #$0002
//   $80:A7BA  9D 29 10     STA $1029,X
//   $80:A7BD  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A7A8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A7A8_M0X0", 0x80A7A8);

    KIT_BLOCK(0x80A7A8, kit_cycles(kW16, kW16, {0xEB, 0x0D, 0x8D, 0x22}));
    kit_xba<kNoFlags>(cpu);                                              // $80:A7A8  XBA
    kit_ora16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057F)));                 // $80:A7A9  ORA $057F
    kit_wr16(cpu, kit_abs(cpu, 0x057F), cpu->a);                         // $80:A7AC  STA $057F
    KIT_JSL(lbl::CODE_B58037, 0x80A7AF);                                 // $80:A7AF  JSL $B5:8037

    KIT_BLOCK(0x80A7B3, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0x80A7B3, cpu->flag_c)) goto block_A7BD;         // $80:A7B3  BCS $A7BD

    KIT_BLOCK(0x80A7B5, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A7B5, 0x86))); // $80:A7B5  LDX $86
    kit_lda16(cpu, 0x0002);                                              // $80:A7B7  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $80:A7BA  STA $1029,X

block_A7BD:
    KIT_BLOCK(0x80A7BD, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80A7BD);                                                   // $80:A7BD  RTS
}
