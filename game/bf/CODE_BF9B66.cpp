// Weak-gravity hero state of the short family: sets bit 1 of
// GameStateFlags (a one-frame request that skips the active hero's
// recording) and continues in the motion step with weak gravity
// (CODE_BF8658), whose RTL returns into the sprite pass.
//
// free bytes: none
// stated at: $BF:9B6F JMP
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its tail jump at $9B6F
// and the next routine at $9B72 fix every instruction length.
//
//   $BF:9B66  AD 79 05     LDA $0579
//   $BF:9B69  09 02 00     ORA #$0002
//   $BF:9B6C  8D 79 05     STA $0579
//   $BF:9B6F  4C 58 86     JMP $8658
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9B66_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9B66_M0X0", 0xBF9B66);

    KIT_BLOCK(0xBF9B66, kit_cycles(kW16, kW16, {0xAD, 0x09, 0x8D, 0x4C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579))); // $BF:9B66  LDA $0579
    kit_ora16(cpu, 0x0002);                                        // $BF:9B69  ORA #$0002
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                   // $BF:9B6C  STA $0579
    KIT_JMP(lbl::CODE_BF8658, 0xBF9B6F);                           // $BF:9B6F  JMP $8658
}
