// Stops the hero's vertical drive: the y target speed $0F8D of the slot in
// DP $82 becomes 0. Returns X = the slot.
//
// Bytes reconstructed from the routine's steps; the next label ($BF:C1B9)
// fixes their length.
//
// extent: $BF:C1B3-$C1B8, the routine's stated addresses
// free bytes: $BF:C1B3 $82 direct page, not absolute $0082 (shortest)
//
// precision: reconstructed
//
//   $BF:C1B3  A6 82        LDX $82
//   $BF:C1B5  9E 8D 0F     STZ $0F8D,X
//   $BF:C1B8  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC1B3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC1B3_M0X0", 0xBFC1B3);

    KIT_BLOCK(0xBFC1B3, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x60}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC1B3, 0x82))); // $BF:C1B3  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), 0);                     // $BF:C1B5  STZ $0F8D,X
    KIT_RTS(0xBFC1B8);                                            // $BF:C1B8  RTS
}
