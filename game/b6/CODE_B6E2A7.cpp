// Palette flash step of the boss (slot X): while the flash countdown $0EBD
// is not 0 it is decremented and the palette set through CODE_B6D1FA: id
// $836E when the value before the decrement is a multiple of 4 (a jump, its
// RTS returns to the caller), $838C otherwise.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: none
// stated at: $B6:E2AC block
// stated at: $B6:E2B4 block
// stated at: $B6:E2BA block
// stated at: $B6:E2BD JSR CODE_B6D1FA
// stated at: $B6:E2C0 RTS
//
// precision: reconstructed
//
//   $B6:E2A7  BD BD 0E     LDA $0EBD,X
//   $B6:E2AA  F0 14        BEQ $E2C0
//   $B6:E2AC  DE BD 0E     DEC $0EBD,X
//   $B6:E2AF  29 03 00     AND #$0003
//   $B6:E2B2  D0 06        BNE $E2BA
//   $B6:E2B4  A9 6E 83     LDA #$836E
//   $B6:E2B7  4C FA D1     JMP $D1FA
//   $B6:E2BA  A9 8C 83     LDA #$838C
//   $B6:E2BD  20 FA D1     JSR $D1FA
//   $B6:E2C0  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E2A7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E2A7_M0X0", 0xB6E2A7);

    KIT_BLOCK(0xB6E2A7, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E2A7, 0x0EBD))); // $B6:E2A7  LDA $0EBD,X
    if (kit_branch(cpu, 0xB6E2A7, cpu->flag_z)) goto block_E2C0;        // $B6:E2AA  BEQ $E2C0

    KIT_BLOCK(0xB6E2AC, kit_cycles(kW16, kW16, {0xDE, 0x29, 0xD0}));
    kit_dec16<kNoFlags>(cpu, kit_abs_x(cpu, 0x0EBD));                   // $B6:E2AC  DEC $0EBD,X
    kit_and16<kFlagZ>(cpu, 0x0003);                                     // $B6:E2AF  AND #$0003
    if (kit_branch(cpu, 0xB6E2AC, !cpu->flag_z)) goto block_E2BA;       // $B6:E2B2  BNE $E2BA

    KIT_BLOCK(0xB6E2B4, kit_cycles(kW16, kW16, {0xA9, 0x4C}));
    kit_lda16(cpu, 0x836E);                                             // $B6:E2B4  LDA #$836E
    KIT_JMP(lbl::CODE_B6D1FA, 0xB6E2B7);                                // $B6:E2B7  JMP $D1FA

block_E2BA:
    KIT_BLOCK(0xB6E2BA, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x838C);                                             // $B6:E2BA  LDA #$838C
    KIT_JSR(lbl::CODE_B6D1FA, 0xB6E2BD);                                // $B6:E2BD  JSR $D1FA

block_E2C0:
    KIT_BLOCK(0xB6E2C0, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6E2C0);                                                  // $B6:E2C0  RTS
}
