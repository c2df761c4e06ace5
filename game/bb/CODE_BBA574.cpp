// Overlap test of the caller box against the active hero (A = class mask):
// the walk CODE_BBA594 from the hero's slot; carry set only when the hit is the
// active hero's own slot.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BB:A574  85 B8        STA $B8
//   $BB:A576  20 64 A5     JSR $A564
//   $BB:A579  48           PHA
//   $BB:A57A  1A           INC A
//   $BB:A57B  1A           INC A
//   $BB:A57C  85 88        STA $88
//   $BB:A57E  22 94 A5 BB  JSL $BB:A594
//   $BB:A582  68           PLA
//   $BB:A583  90 06        BCC $A58B
//   $BB:A585  C5 88        CMP $88
//   $BB:A587  D0 02        BNE $A58B
//   $BB:A589  38           SEC
//   $BB:A58A  6B           RTL
//   $BB:A58B  18           CLC
//   $BB:A58C  6B           RTL
#include "recomp_labels.h"
#include "hitbox_steps.h"

namespace CODE_BBA574_ns {

KIT_EFFECT_BODY(body) {
    return hitbox_steps::hero_test<lbl::CODE_BBA594>(cpu, kf_);
}

} // namespace CODE_BBA574_ns

int CODE_BBA574_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BBA574_M0X0", 0xBBA574, CODE_BBA574_ns::body);
}
