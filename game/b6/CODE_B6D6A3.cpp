// Item display state 11, the accelerated flight: the move by its speeds (Sprite_ApplyVelocity_Map,
// which leaves X = the slot), the Y speed plus the acceleration (DisplayTargetRadius's word in
// this phase), DisplayFlightCount down by one; not negative: the hero-contact test CODE_B6D4F7;
// negative: carry clear into the item resolution CODE_B6D505.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D6BC) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:D6A3  20 90 93     JSR $9390
//   $B6:D6A6  BD F1 0E     LDA $0EF1,X
//   $B6:D6A9  18           CLC
//   $B6:D6AA  7D 8D 0F     ADC $0F8D,X
//   $B6:D6AD  9D F1 0E     STA $0EF1,X
//   $B6:D6B0  DE F9 14     DEC $14F9,X
//   $B6:D6B3  30 03        BMI $D6B8
//   $B6:D6B5  4C F7 D4     JMP $D4F7
//   $B6:D6B8  18           CLC
//   $B6:D6B9  4C 05 D5     JMP $D505
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D6A3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D6A3_M0X0", 0xB6D6A3);

    KIT_BLOCK(0xB6D6A3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity_Map, 0xB6D6A3);                    // $B6:D6A3  JSR $9390

    KIT_BLOCK(0xB6D6A6, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x7D, 0x9D, 0xDE, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D6A6, 0x0EF1))); // $B6:D6A6  LDA $0EF1,X
    kit_clc(cpu);                                                        // $B6:D6A9  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D6A6, 0x0F8D))); // $B6:D6AA  ADC $0F8D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:D6AD  STA $0EF1,X
    kit_dec16(cpu, kit_abs_x(cpu, 0x14F9));                              // $B6:D6B0  DEC $14F9,X
    if (kit_branch(cpu, 0xB6D6A6, cpu->flag_n)) goto block_D6B8;         // $B6:D6B3  BMI $D6B8

    KIT_BLOCK(0xB6D6B5, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_B6D4F7, 0xB6D6B5);                                 // $B6:D6B5  JMP $D4F7

block_D6B8:
    KIT_BLOCK(0xB6D6B8, kit_cycles(kW16, kW16, {0x18, 0x4C}));
    kit_clc(cpu);                                                        // $B6:D6B8  CLC
    KIT_JMP(lbl::CODE_B6D505, 0xB6D6B9);                                 // $B6:D6B9  JMP $D505
}
