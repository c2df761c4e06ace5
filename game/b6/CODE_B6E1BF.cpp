// Knock-back side of a hit on the boss (slot X): carry set (push left) when
// the hitter ($15C9) moves left, or has no horizontal motion (bits 0-14 of
// its x velocity 0) and stands at or right of the boss; clear otherwise.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: none
// stated at: $B6:E1CD block
// stated at: $B6:E1D4 RTS
//
// precision: reconstructed
//
//   $B6:E1BF  BC C9 15     LDY $15C9,X
//   $B6:E1C2  B9 89 0E     LDA $0E89,Y
//   $B6:E1C5  C9 00 80     CMP #$8000
//   $B6:E1C8  29 FF 7F     AND #$7FFF
//   $B6:E1CB  D0 07        BNE $E1D4
//   $B6:E1CD  B9 19 0B     LDA $0B19,Y
//   $B6:E1D0  38           SEC
//   $B6:E1D1  FD 19 0B     SBC $0B19,X
//   $B6:E1D4  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E1BF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E1BF_M0X0", 0xB6E1BF);

    KIT_BLOCK(0xB6E1BF, kit_cycles(kW16, kW16, {0xBC, 0xB9, 0xC9, 0x29, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E1BF, 0x15C9))); // $B6:E1BF  LDY $15C9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E1BF, 0x0E89))); // $B6:E1C2  LDA $0E89,Y
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $B6:E1C5  CMP #$8000
    kit_and16(cpu, 0x7FFF);                                              // $B6:E1C8  AND #$7FFF
    if (kit_branch(cpu, 0xB6E1BF, !cpu->flag_z)) goto block_E1D4;        // $B6:E1CB  BNE $E1D4

    KIT_BLOCK(0xB6E1CD, kit_cycles(kW16, kW16, {0xB9, 0x38, 0xFD}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E1CD, 0x0B19))); // $B6:E1CD  LDA $0B19,Y
    kit_sec(cpu);                                                        // $B6:E1D0  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E1CD, 0x0B19)));  // $B6:E1D1  SBC $0B19,X

block_E1D4:
    KIT_BLOCK(0xB6E1D4, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6E1D4);                                                   // $B6:E1D4  RTS
}
