// State 7 with an upward kick and a camera shake: $1029,X = 7, the target
// speed $0F25,X cleared, bit 4 of the hero's $1699 cleared, a shake of
// amplitude $0400 started through CODE_BE96FE (replacing any shake), then
// the vertical speed $0EF1,X = $0600.
//
// precision: effect
#include "anim_motion_callback.h"
#include "wram/hero.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_BEB6F8_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    anim_motion::store(cpu, at, SpriteState, 0x0007);
    anim_motion::clear(cpu, at, SpriteXTargetSpeed);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0x99, 0xA9, 0x20}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, HeroIndex)));               // LDY $84
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, HeroFlags)));           // LDA $1699,Y
    kit_and16(cpu, 0xFFEF);                                                    // AND #$FFEF
    kit_wr16(cpu, kit_abs_y(cpu, HeroFlags), cpu->a);                          // STA $1699,Y
    kit_lda16(cpu, 0x0400);                                                    // LDA #$0400
    KIT_EFFECT_JSR(lbl::CODE_BE96FE);                                          // JSR $96FE
    anim_motion::store(cpu, at, SpriteYSpeed, 0x0600);
    return anim_switch::done(cpu, kf_);
}

} // namespace CODE_BEB6F8_ns

int CODE_BEB6F8_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEB6F8_M0X0", 0xBEB6F8, CODE_BEB6F8_ns::body);
}
