// Script command "sound" (two bytes: command, effect number): requests the
// effect through `Sound_QueueSFX_Far` (command word $05nn; the entry keeps X,
// Y and DB), then stepping goes on after the command in this step.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $81:D9A3-$D9B3 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $81:D9A3  A6 82        LDX $82
//   $81:D9A5  C8           INY
//   $81:D9A6  B9 00 00     LDA $0000,Y
//   $81:D9A9  29 FF 00     AND #$00FF
//   $81:D9AC  22 09 FB BF  JSL $BF:FB09
//   $81:D9B0  C8           INY
//   $81:D9B1  4C F9 D8     JMP $D8F9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D9A3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D9A3_M0X0", 0x81D9A3);

    KIT_BLOCK(0x81D9A3, kit_cycles(kW16, kW16, {0xA6, 0xC8, 0xB9, 0x29, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D9A3, 0x82))); // $81:D9A3  LDX $82
    kit_iny16<kNoFlags>(cpu);                                            // $81:D9A5  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x81D9A3, 0x0000))); // $81:D9A6  LDA $0000,Y
    kit_and16(cpu, 0x00FF);                                              // $81:D9A9  AND #$00FF
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0x81D9AC);                          // $81:D9AC  JSL $BF:FB09

    KIT_BLOCK(0x81D9B0, kit_cycles(kW16, kW16, {0xC8, 0x4C}));
    kit_iny16(cpu);                                                      // $81:D9B0  INY
    KIT_JMP(lbl::CODE_81D8F9, 0x81D9B1);                                 // $81:D9B1  JMP $D8F9
}
