// Overlap test of the caller box against the active hero (A = class mask,
// Y = the hitbox record to measure candidates with): the walk CODE_BBA66A from
// the hero's slot; carry set only when the hit is the active hero's own slot.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BB:A64A  85 B8        STA $B8
//   $BB:A64C  20 64 A5     JSR $A564
//   $BB:A64F  48           PHA
//   $BB:A650  1A           INC A
//   $BB:A651  1A           INC A
//   $BB:A652  85 88        STA $88
//   $BB:A654  22 6A A6 BB  JSL $BB:A66A
//   $BB:A658  68           PLA
//   $BB:A659  90 06        BCC $A661
//   $BB:A65B  C5 88        CMP $88
//   $BB:A65D  D0 02        BNE $A661
//   $BB:A65F  38           SEC
//   $BB:A660  6B           RTL
//   $BB:A661  18           CLC
//   $BB:A662  6B           RTL
#include "recomp_labels.h"
#include "hitbox_steps.h"

namespace CODE_BBA64A_ns {

KIT_EFFECT_BODY(body) {
    return hitbox_steps::hero_test<lbl::CODE_BBA66A>(cpu, kf_);
}

} // namespace CODE_BBA64A_ns

int CODE_BBA64A_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BBA64A_M0X0", 0xBBA64A, CODE_BBA64A_ns::body);
}
