// Banana counter: the display timer restarts at 60 frames, then the counter
// is drawn (falls into CODE_80A3BD).
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// free bytes: none
// stated at: $80:A3B7 block
//
// precision: reconstructed
//
//   $80:A3B7  A9 3C 00     LDA #$003C
//   $80:A3BA  8D 2F 05     STA $052F
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A3B7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A3B7_M0X0", 0x80A3B7);

    KIT_BLOCK(0x80A3B7, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
    kit_lda16(cpu, 0x003C);                      // $80:A3B7  LDA #$003C
    kit_wr16(cpu, kit_abs(cpu, 0x052F), cpu->a); // $80:A3BA  STA $052F
    KIT_JMP(lbl::CODE_80A3BD, 0x80A3BA);         // falls into $80:A3BD
}
