// Fourth kind of sound-effect request: keeps the effect word at DP $F5 and
// sends it with the high byte $07 in every scene mode.
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes their length.
//
// free bytes: $BF:FB3E $F5 direct page, not absolute $00F5 (shortest)
//
// precision: reconstructed
//
//   $BF:FB3E  85 F5        STA $F5
//   $BF:FB40  A9 00 07     LDA #$0700
//   $BF:FB43  4C 19 FB     JMP $FB19
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFFB3E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFFB3E_M0X0", 0xBFFB3E);

    KIT_BLOCK(0xBFFB3E, kit_cycles(kW16, kW16, {0x85, 0xA9, 0x4C}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFFB3E, 0xF5), cpu->a); // $BF:FB3E  STA $F5
    kit_lda16(cpu, 0x0700);                               // $BF:FB40  LDA #$0700
    KIT_JMP(lbl::CODE_BFFB19, 0xBFFB43);                  // $BF:FB43  JMP $FB19
}
