// A camera shake of amplitude $0200 (CODE_BE96FE), then two sprites spawned
// from the init scripts $B5:86B3 and $B5:86CB (CODE_B5801C); a failed spawn
// is not looked at.
//
// precision: effect
#include "anim_switch_callback.h"

namespace CODE_BEC183_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    (void)at;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0200);                 // LDA #$0200
    KIT_EFFECT_JSR(lbl::CODE_BE96FE);       // JSR $96FE
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x86B3);                 // LDY #$86B3
    KIT_EFFECT_JSL(lbl::CODE_B5801C);       // JSL $B5:801C
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x86CB);                 // LDY #$86CB
    KIT_EFFECT_JSL(lbl::CODE_B5801C);       // JSL $B5:801C
    return anim_switch::done(cpu, kf_);
}

} // namespace CODE_BEC183_ns

int CODE_BEC183_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEC183_M0X0", 0xBEC183, CODE_BEC183_ns::body);
}
