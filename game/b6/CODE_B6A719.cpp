// Life balloon, state 1 (float): X = Y (the slot); the vertical speed $0EF1,X takes the
// acceleration $13E9,X, the balloon moves by its speeds (Sprite_ApplyVelocity_Map), whose return
// lands on $B6:A727, so the frame goes on in the contact and upkeep step CODE_B6A727.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:A727) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:A719  BB           TYX
//   $B6:A71A  BD E9 13     LDA $13E9,X
//   $B6:A71D  18           CLC
//   $B6:A71E  7D F1 0E     ADC $0EF1,X
//   $B6:A721  9D F1 0E     STA $0EF1,X
//   $B6:A724  20 90 93     JSR $9390
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A719_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A719_M0X0", 0xB6A719);

    KIT_BLOCK(0xB6A719, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0x18, 0x7D, 0x9D, 0x20}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:A719  TYX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A719, 0x13E9))); // $B6:A71A  LDA $13E9,X
    kit_clc(cpu);                                                        // $B6:A71D  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A719, 0x0EF1)));  // $B6:A71E  ADC $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:A721  STA $0EF1,X
    KIT_JSR(lbl::Sprite_ApplyVelocity_Map, 0xB6A724);                    // $B6:A724  JSR $9390
    KIT_JMP(lbl::CODE_B6A727, 0xB6A724);                                 // falls into $B6:A727
}
