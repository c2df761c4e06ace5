// FadeState words of the second scripted flash: $1DF5 = $0100, then $1DF1
// = $1DF3 = $0001. Returns with A = $0001.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B9:8649  A9 00 01     LDA #$0100
//   $B9:864C  8D F5 1D     STA $1DF5
//   $B9:864F  A9 01 00     LDA #$0001
//   $B9:8652  8D F1 1D     STA $1DF1
//   $B9:8655  8D F3 1D     STA $1DF3
//   $B9:8658  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98649_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98649_M0X0", 0xB98649);

    KIT_BLOCK(0xB98649, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0x8D, 0x6B}));
    kit_lda16<kNoFlags>(cpu, 0x0100);            // $B9:8649  LDA #$0100
    kit_wr16(cpu, kit_abs(cpu, 0x1DF5), cpu->a); // $B9:864C  STA $1DF5
    kit_lda16(cpu, 0x0001);                      // $B9:864F  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x1DF1), cpu->a); // $B9:8652  STA $1DF1
    kit_wr16(cpu, kit_abs(cpu, 0x1DF3), cpu->a); // $B9:8655  STA $1DF3
    KIT_RTL(0xB98658);                           // $B9:8658  RTL
}
