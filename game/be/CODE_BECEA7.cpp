// X reloaded from CurrentSpriteSlot, state 0, then animation $FB (long call,
// then long return).
//
// precision: effect
#include "anim_motion_callback.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_BECEA7_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    (void)at;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDX $82
    anim_motion::clear(cpu, at, SpriteState);
    return anim_switch::call_and_return<lbl::Anim_Start>(cpu, kf_, 0x00FB);
}

} // namespace CODE_BECEA7_ns

int CODE_BECEA7_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BECEA7_M0X0", 0xBECEA7, CODE_BECEA7_ns::body);
}
