// Script command "loop" (three bytes: command, address word): the slot's
// loop counter $14F9,X loses one (0 becomes $FFFF); while it is not zero
// stepping goes on at the address, else after the command, in this step.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $81:D9D5-$D9E5 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $81:D9D5  A6 82        LDX $82
//   $81:D9D7  C8           INY
//   $81:D9D8  B9 00 00     LDA $0000,Y
//   $81:D9DB  C8           INY
//   $81:D9DC  C8           INY
//   $81:D9DD  DE F9 14     DEC $14F9,X
//   $81:D9E0  F0 01        BEQ $D9E3
//   $81:D9E2  A8           TAY
//   $81:D9E3  4C F9 D8     JMP $D8F9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D9D5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D9D5_M0X0", 0x81D9D5);

    KIT_BLOCK(0x81D9D5, kit_cycles(kW16, kW16, {0xA6, 0xC8, 0xB9, 0xC8, 0xC8, 0xDE, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D9D5, 0x82))); // $81:D9D5  LDX $82
    kit_iny16<kNoFlags>(cpu);                                            // $81:D9D7  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x81D9D5, 0x0000))); // $81:D9D8  LDA $0000,Y
    kit_iny16<kNoFlags>(cpu);                                            // $81:D9DB  INY
    kit_iny16<kNoFlags>(cpu);                                            // $81:D9DC  INY
    kit_dec16(cpu, kit_abs_x(cpu, 0x14F9));                              // $81:D9DD  DEC $14F9,X
    if (kit_branch(cpu, 0x81D9D5, cpu->flag_z)) goto block_D9E3;         // $81:D9E0  BEQ $D9E3

    KIT_BLOCK(0x81D9E2, kit_cycles(kW16, kW16, {0xA8}));
    kit_tay16(cpu);                                                      // $81:D9E2  TAY

block_D9E3:
    KIT_BLOCK(0x81D9E3, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_81D8F9, 0x81D9E3);                                 // $81:D9E3  JMP $D8F9
}
