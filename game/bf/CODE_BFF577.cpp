// Vertical bounded patrol step of the sprite in CurrentSpriteSlot: the turn
// test on y between the turning points about the y home $14F9 with the
// packed extents $14C5 (bounded_patrol_steps.h), then the move by the y
// speed of the previous frame (CODE_BFAFC9), then the y speed eased toward
// the target y speed by 1/32 (CODE_BFB1E5, rate index 2). Leaves Y = the
// slot, X = 4, A = the new y speed.
//
// precision: effect
#include "recomp_labels.h"
#include "bounded_patrol_steps.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

namespace CODE_BFF577_ns {

constexpr bounded_patrol::Axis kY{wram::SpriteYPos, wram::SpriteYFraction, wram::SpriteYTargetSpeed,
                                  0x14F9 /* per-type parameter word: the y home */,
                                  0x14C5 /* per-type parameter word: the packed y extents */};

KIT_EFFECT_BODY(vertical) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA4}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::CurrentSpriteSlot))); // LDY $82
    bounded_patrol::turn_test(cpu, e, kY);
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0x20, 0xA9, 0x20, 0x60}));
    KIT_EFFECT_JSR(lbl::CODE_BFAFC9);  // y position += y speed
    kit_lda16(cpu, 0x0002);            // LDA #$0002: rate index 2
    KIT_EFFECT_JSR(lbl::CODE_BFB1E5);  // y speed eased toward the target y speed
    KIT_RTS(e);
}

} // namespace CODE_BFF577_ns

int CODE_BFF577_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF577_M0X0", 0xBFF577, CODE_BFF577_ns::vertical);
}
