// Sign extension: A := the low byte of A as a signed word (N and Z from the
// result); C, X and Y kept.
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// addresses of its two RTS fix the instruction lengths (BIT #$0080 keeps C
// and N as the steps ask).
//
// free bytes: $B6:A0BE BIT #$0080 as the steps name it (mnemonic)
// stated at: $B6:A0BE block
// stated at: $B6:A0C3 block
// stated at: $B6:A0C6 RTS
// stated at: $B6:A0C7 block
// stated at: $B6:A0CA RTS
//
// precision: reconstructed
//
//   $B6:A0BE  89 80 00     BIT #$0080
//   $B6:A0C1  D0 04        BNE $A0C7
//   $B6:A0C3  29 FF 00     AND #$00FF
//   $B6:A0C6  60           RTS
//   $B6:A0C7  09 00 FF     ORA #$FF00
//   $B6:A0CA  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A0BE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A0BE_M0X0", 0xB6A0BE);

    KIT_BLOCK(0xB6A0BE, kit_cycles(kW16, kW16, {0x89, 0xD0}));
    kit_bit_imm16(cpu, 0x0080);                                   // $B6:A0BE  BIT #$0080
    if (kit_branch(cpu, 0xB6A0BE, !cpu->flag_z)) goto block_A0C7; // $B6:A0C1  BNE $A0C7

    KIT_BLOCK(0xB6A0C3, kit_cycles(kW16, kW16, {0x29, 0x60}));
    kit_and16(cpu, 0x00FF);                                       // $B6:A0C3  AND #$00FF
    KIT_RTS(0xB6A0C6);                                            // $B6:A0C6  RTS

block_A0C7:
    KIT_BLOCK(0xB6A0C7, kit_cycles(kW16, kW16, {0x09, 0x60}));
    kit_ora16(cpu, 0xFF00);                                       // $B6:A0C7  ORA #$FF00
    KIT_RTS(0xB6A0CA);                                            // $B6:A0CA  RTS
}
