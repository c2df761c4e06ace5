// Main routine of sprite type $75: marks itself as the sprite of the
// per-line window effect (its slot offset into dp $DD, read by the window
// table builder of the levels that use it) and holds its y word at $5000.
// It neither animates, nor moves in x, nor tests whether it is off screen.
//
// Bytes reconstructed from the routine's steps; the entry and the RTL's
// address fix them.
//
// free bytes: $BF:8443 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:8445 $DD direct page, not absolute $00DD (shortest)
// stated at: $BF:844D RTL
//
// precision: reconstructed
//
//   $BF:8443  A6 82        LDX $82
//   $BF:8445  86 DD        STX $DD
//   $BF:8447  A9 00 50     LDA #$5000
//   $BF:844A  9D C1 0B     STA $0BC1,X
//   $BF:844D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr75_UnknownSprite_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr75_UnknownSprite_Main_M0X0", 0xBF8443);

    KIT_BLOCK(0xBF8443, kit_cycles(kW16, kW16, {0xA6, 0x86, 0xA9, 0x9D, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8443, 0x82))); // $BF:8443  LDX $82
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8443, 0xDD), cpu->x);                // $BF:8445  STX $DD
    kit_lda16(cpu, 0x5000);                                              // $BF:8447  LDA #$5000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:844A  STA $0BC1,X
    KIT_RTL(0xBF844D);                                                   // $BF:844D  RTL
}
