// State 4, sound effect 3 (Sound_QueueSFX_Far), then a sprite from the
// init script $B5:F8C9 (CODE_B5804C; a failed spawn is not looked at).
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/sprite_tables.h"

namespace CODE_BEE761_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    anim_motion::store(cpu, at, SpriteState, 0x0004);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0003);                       // LDA #$0003
    ANIM_FAMILY_JSL(lbl::Sound_QueueSFX_Far);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0}));
    kit_ldy16(cpu, 0xF8C9);                       // LDY #$F8C9
    ANIM_FAMILY_JSL(lbl::CODE_B5804C);
    return anim_switch::done(cpu, kf_);
}

} // namespace CODE_BEE761_ns

int CODE_BEE761_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEE761_M0X0", 0xBEE761, CODE_BEE761_ns::body);
}
