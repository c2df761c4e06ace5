// Overlap search of the slots $1C down to 2 with the caller's record in Y
// (A = class mask): $B8 = mask, $88 = $1E, then the walk CODE_BBA66A, whose
// return is this routine's.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BB:A663  85 B8        STA $B8
//   $BB:A665  A9 1E 00     LDA #$001E
//   $BB:A668  85 88        STA $88
#include "recomp_labels.h"
#include "hitbox_steps.h"

namespace CODE_BBA663_ns {

KIT_EFFECT_BODY(body) {
    using namespace hitbox_steps;
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x85, 0xA9, 0x85}));
    kit_wr16(cpu, dp(cpu, kf_, 0xB8), cpu->a);  // STA $B8
    kit_lda16(cpu, 0x001E);                     // LDA #$001E
    kit_wr16(cpu, dp(cpu, kf_, 0x88), cpu->a);  // STA $88
    KIT_JMP(lbl::CODE_BBA66A, kf_.entry_addr);  // on into the walk
}

} // namespace CODE_BBA663_ns

int CODE_BBA663_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BBA663_M0X0", 0xBBA663, CODE_BBA663_ns::body);
}
