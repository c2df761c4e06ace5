// Second half of Sprite_Despawn: frees the current sprite's VRAM block, then
// clears its type and placement index words (CODE_BDF488).
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F483  A6 82        LDX $82
//   $BD:F485  20 8C F3     JSR $F38C
#include "recomp_labels.h"

namespace CODE_BDF483_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0x20}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x82)));  // LDX $82
    KIT_EFFECT_JSR(lbl::CODE_BDF38C);  // JSR $F38C
    KIT_JMP(lbl::CODE_BDF488, kf_.entry_addr);  // continues at $F488
}

} // namespace CODE_BDF483_ns

int CODE_BDF483_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF483_M0X0", 0xBDF483, CODE_BDF483_ns::body);
}
