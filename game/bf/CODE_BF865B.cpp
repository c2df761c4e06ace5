// Hero motion tail: acceleration index 2 in $11D5,slot (overwriting the
// state's), the horizontal speed approach (CODE_BFB18C), then falls into
// the level-limit stop and terrain step CODE_BF8667.
//
// Bytes reconstructed from the routine's steps; the next label fixes the
// length.
//
// free bytes: $BF:865B $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:8663 JSL CODE_BFB18C
//
// precision: reconstructed
//
//   $BF:865B  A6 82        LDX $82
//   $BF:865D  A9 02 00     LDA #$0002
//   $BF:8660  9D D5 11     STA $11D5,X
//   $BF:8663  22 8C B1 BF  JSL $BF:B18C
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF865B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF865B_M0X0", 0xBF865B);

    KIT_BLOCK(0xBF865B, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF865B, 0x82))); // $BF:865B  LDX $82
    kit_lda16(cpu, 0x0002);                                              // $BF:865D  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x11D5), cpu->a);                       // $BF:8660  STA $11D5,X
    KIT_JSL(lbl::CODE_BFB18C, 0xBF8663);                                 // $BF:8663  JSL $BF:B18C
    KIT_JMP(lbl::CODE_BF8667, 0xBF8663);                                 // falls into $BF:8667
}
