// Sign extension of A's low byte: BIT #$0080; bit 7 set gives A OR $FF00,
// clear gives A AND $00FF; N and Z from the result, C and V kept; X and Y
// kept.
//
// Bytes reconstructed from the routine's steps (the BIT #$0080 is stated);
// they fill the space up to CODE_B88692 exactly.
// free bytes: $B8:8688 BEQ to the AND, each case with its own RTS (shortest)
//
// precision: reconstructed
//
//   $B8:8685  89 80 00     BIT #$0080
//   $B8:8688  F0 04        BEQ $868E
//   $B8:868A  09 00 FF     ORA #$FF00
//   $B8:868D  60           RTS
//   $B8:868E  29 FF 00     AND #$00FF
//   $B8:8691  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B88685_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B88685_M0X0", 0xB88685);

    KIT_BLOCK(0xB88685, kit_cycles(kW16, kW16, {0x89, 0xF0}));
    kit_bit_imm16(cpu, 0x0080);                                  // $B8:8685  BIT #$0080
    if (kit_branch(cpu, 0xB88685, cpu->flag_z)) goto block_868E; // $B8:8688  BEQ $868E

    KIT_BLOCK(0xB8868A, kit_cycles(kW16, kW16, {0x09, 0x60}));
    kit_ora16(cpu, 0xFF00);                                      // $B8:868A  ORA #$FF00
    KIT_RTS(0xB8868D);                                           // $B8:868D  RTS

block_868E:
    KIT_BLOCK(0xB8868E, kit_cycles(kW16, kW16, {0x29, 0x60}));
    kit_and16(cpu, 0x00FF);                                      // $B8:868E  AND #$00FF
    KIT_RTS(0xB88691);                                           // $B8:8691  RTS
}
