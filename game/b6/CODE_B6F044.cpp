// Boss rise-and-exit, timed move: $13E9 counts down (16-bit) and the
// sub-state moves on by one in the frame it reaches 0; the boss moves by its
// speeds (Sprite_ApplyVelocity_Map) and the long jump to Anim_Advance ends
// the frame.
//
// Described by its steps without block addresses: it yields only at its
// entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they reach CODE_B6F054 exactly.
//
// precision: effect
//
//   $B6:F044  BB           TYX
//   $B6:F045  DE E9 13     DEC $13E9,X
//   $B6:F048  D0 03        BNE $F04D
//   $B6:F04A  FE 2D 15     INC $152D,X
//   $B6:F04D  20 90 93     JSR $9390
//   $B6:F050  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6F044_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(timed_move) {
    const uint32_t e = kf_.entry_addr;
    tyx(cpu, e);
    dec_x(cpu, e, kW13E9);
    if (!branch(cpu, e, !cpu->flag_z)) inc_x(cpu, e, kSubState);
    B3_JSR(lbl::Sprite_ApplyVelocity_Map);
    B3_JML(lbl::Anim_Advance);
}

} // namespace CODE_B6F044_ns

int CODE_B6F044_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6F044_M0X0", 0xB6F044, CODE_B6F044_ns::timed_move);
}
