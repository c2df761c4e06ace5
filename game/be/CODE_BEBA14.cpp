// Hero animation callback: clears the vertical speed $0EF1,X, then the
// vertical target speed $0F8D,X, and long-jumps to Player_SetAnimation with
// $60, so the new animation's first step sees both at 0.
//
// precision: effect
#include "anim_switch_callback.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_support.h"

namespace CODE_BEBA14_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E, 0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteYSpeed), 0);        // STZ $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteYTargetSpeed), 0);  // STZ $0F8D,X
    return anim_switch::jump<lbl::Player_SetAnimation>(cpu, kf_, 0x0060);
}

} // namespace CODE_BEBA14_ns

int CODE_BEBA14_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEBA14_M0X0", 0xBEBA14, CODE_BEBA14_ns::body);
}
