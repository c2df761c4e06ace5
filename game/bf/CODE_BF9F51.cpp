// Exit-wait hero state: holds the hero's Y speed at 0 (nothing moves it) and
// leaves the level through CODE_BF9288 once the brightness bits of
// InidispShadow are 0 (Level_HandleExit returns to CODE_BF9288, which returns
// here). Entered by the hero state dispatcher's tail jump; its RTL returns
// into the sprite pass.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:9F51-$9F59, up to the next label CODE_BF9F5A
// free bytes: none
//
// precision: reconstructed
//
//   $BF:9F51  A6 82        LDX $82
//   $BF:9F53  9E F1 0E     STZ $0EF1,X
//   $BF:9F56  20 88 92     JSR $9288
//   $BF:9F59  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9F51_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9F51_M0X0", 0xBF9F51);

    KIT_BLOCK(0xBF9F51, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9F51, 0x82))); // $BF:9F51  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                     // $BF:9F53  STZ $0EF1,X
    KIT_JSR(lbl::CODE_BF9288, 0xBF9F56);                          // $BF:9F56  JSR $9288

    KIT_BLOCK(0xBF9F59, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9F59);                                            // $BF:9F59  RTL
}
