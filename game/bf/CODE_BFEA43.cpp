// Sprite platform, state 2 (moving): the platform step with rider carry,
// then the wide off-screen check as a tail jump. The byte at $BF:EA4A,
// between this routine and the next, is not given by the
// description.
// gap: $BF:EA4A before the next label CODE_BFEA4B: one byte that the description's instructions do not give, not known
// stated at: $BF:EA43 block
// stated at: $BF:EA46 block
//
// precision: instruction
//
//   $BF:EA43  20 AC EA     JSR $EAAC
//   $BF:EA46  5C EE F4 BD  JML $BD:F4EE
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEA43_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEA43_M0X0", 0xBFEA43);

    KIT_BLOCK(0xBFEA43, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFEAAC, 0xBFEA43); // $BF:EA43  JSR $EAAC

    KIT_BLOCK(0xBFEA46, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF4EE, 0xBFEA46); // $BF:EA46  JML $BD:F4EE
}
