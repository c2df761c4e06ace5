// State 0 and target speed $0F25,X = $1491,X, then on into CODE_BECE49
// (animation $ED).
//
// precision: effect
#include "anim_motion_callback.h"
#include "wram/effects_records.h"
#include "wram/sprite_tables.h"

namespace CODE_BECE2C_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    (void)at;
    anim_motion::clear(cpu, at, SpriteState);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteAheadSurface)));  // LDA $1491,X (a word of the type's routines)
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXTargetSpeed), cpu->a);                 // STA $0F25,X
    KIT_JMP(lbl::CODE_BECE49, at);                                             // BRA $CE49
}

} // namespace CODE_BECE2C_ns

int CODE_BECE2C_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BECE2C_M0X0", 0xBECE2C, CODE_BECE2C_ns::body);
}
