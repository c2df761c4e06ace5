// Long-call entry of the unflipped frame drawer's 8-byte-header entry: JSR to
// CODE_BBAADF, then RTL (for CODE_BBA772).
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
// Kept in effect form until the frame drawers are listings: with a generated
// body here the out-of-room exit of a drawer (which pulls its return address
// and leaves by CODE_BBAA37's RTL) ends an interpreted run of CODE_BBA772
// elsewhere than the translated one.
//
// precision: effect
//
//   $BB:A845  20 DF AA     JSR $AADF
//   $BB:A848  6B           RTL
#include "recomp_labels.h"

namespace CODE_BBA845_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BBAADF);  // JSR $AADF
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(kf_.entry_addr);  // RTL
}

} // namespace CODE_BBA845_ns

int CODE_BBA845_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BBA845_M0X0", 0xBBA845, CODE_BBA845_ns::body);
}
