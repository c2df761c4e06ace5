// Script command "set counter" (two bytes: command, count): the slot's loop
// counter $14F9,X = the count (0-255), then stepping goes on after the
// command in this step.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $81:D9C5-$D9D4 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $81:D9C5  A6 82        LDX $82
//   $81:D9C7  C8           INY
//   $81:D9C8  B9 00 00     LDA $0000,Y
//   $81:D9CB  29 FF 00     AND #$00FF
//   $81:D9CE  9D F9 14     STA $14F9,X
//   $81:D9D1  C8           INY
//   $81:D9D2  4C F9 D8     JMP $D8F9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D9C5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D9C5_M0X0", 0x81D9C5);

    KIT_BLOCK(0x81D9C5, kit_cycles(kW16, kW16, {0xA6, 0xC8, 0xB9, 0x29, 0x9D, 0xC8, 0x4C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D9C5, 0x82))); // $81:D9C5  LDX $82
    kit_iny16<kNoFlags>(cpu);                                            // $81:D9C7  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x81D9C5, 0x0000))); // $81:D9C8  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $81:D9CB  AND #$00FF
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $81:D9CE  STA $14F9,X
    kit_iny16(cpu);                                                      // $81:D9D1  INY
    KIT_JMP(lbl::CODE_81D8F9, 0x81D9D2);                                 // $81:D9D2  JMP $D8F9
}
