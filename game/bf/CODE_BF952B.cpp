// End of a vertical-rope ride: the hero's state word becomes 0 and hero
// animation 8 starts. Returns X = CurrentSpriteSlot.
//
// extent: $BF:952B-$9537, the routine's stated addresses
// free bytes: $BF:952B $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:9533 JSL Player_SetAnimation
// stated at: $BF:9537 RTS
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; the return point $9537 fixes
// every instruction length.
//
//   $BF:952B  A6 82        LDX $82
//   $BF:952D  9E 29 10     STZ $1029,X
//   $BF:9530  A9 08 00     LDA #$0008
//   $BF:9533  22 A4 80 BE  JSL $BE:80A4
//   $BF:9537  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF952B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF952B_M0X0", 0xBF952B);

    KIT_BLOCK(0xBF952B, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF952B, 0x82))); // $BF:952B  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                            // $BF:952D  STZ $1029,X
    kit_lda16(cpu, 0x0008);                                              // $BF:9530  LDA #$0008
    KIT_JSL(lbl::Player_SetAnimation, 0xBF9533);                         // $BF:9533  JSL $BE:80A4

    KIT_BLOCK(0xBF9537, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF9537);                                                   // $BF:9537  RTS
}
