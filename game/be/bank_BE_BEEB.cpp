// State $16, then SpritePassFlags = 1 (the whole word: the camera stays
// where it is).
//
// precision: effect
#include "anim_motion_callback.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace bank_BE_BEEB_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    (void)at;
    anim_motion::store(cpu, at, SpriteState, 0x0016);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
    kit_lda16(cpu, 0x0001);                                    // LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, SpritePassFlags), cpu->a);      // STA $1929
    return anim_switch::done(cpu, kf_);
}

} // namespace bank_BE_BEEB_ns

int bank_BE_BEEB_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_BEEB_M0X0", 0xBEBEEB, bank_BE_BEEB_ns::body);
}
