// Barrel cannon fire-request test: X = CurrentSpriteSlot; A = $145D,X AND
// $4000 when the fire request is latched (zero flag clear, the buttons not
// read); otherwise A = the carried hero's newly pressed buttons ($16E9 at
// $152D,X - 2) AND $C000, zero flag clear when B or Y was just pressed.
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes the lengths: a latched request branches to the routine's one RTS.
// free bytes: $BF:E820 BNE to the routine's one RTS at $E82E (shortest)
//
// precision: reconstructed
//
//   $BF:E818  A6 82        LDX $82
//   $BF:E81A  BD 5D 14     LDA $145D,X
//   $BF:E81D  29 00 40     AND #$4000
//   $BF:E820  D0 0C        BNE $E82E
//   $BF:E822  BD 2D 15     LDA $152D,X
//   $BF:E825  A8           TAY
//   $BF:E826  88           DEY
//   $BF:E827  88           DEY
//   $BF:E828  B9 E9 16     LDA $16E9,Y
//   $BF:E82B  29 00 C0     AND #$C000
//   $BF:E82E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE818_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE818_M0X0", 0xBFE818);

    KIT_BLOCK(0xBFE818, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE818, 0x82))); // $BF:E818  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE818, 0x145D))); // $BF:E81A  LDA $145D,X
    kit_and16(cpu, 0x4000);                                              // $BF:E81D  AND #$4000
    if (kit_branch(cpu, 0xBFE818, !cpu->flag_z)) goto block_E82E;        // $BF:E820  BNE $E82E

    KIT_BLOCK(0xBFE822, kit_cycles(kW16, kW16, {0xBD, 0xA8, 0x88, 0x88, 0xB9, 0x29}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE822, 0x152D))); // $BF:E822  LDA $152D,X
    kit_tay16<kNoFlags>(cpu);                                            // $BF:E825  TAY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:E826  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:E827  DEY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE822, 0x16E9))); // $BF:E828  LDA $16E9,Y
    kit_and16(cpu, 0xC000);                                              // $BF:E82B  AND #$C000

block_E82E:
    KIT_BLOCK(0xBFE82E, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFE82E);                                                   // $BF:E82E  RTS
}
