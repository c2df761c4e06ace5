// Horizontal bounded patrol step of the sprite in CurrentSpriteSlot: the
// turn test on x between the turning points about the x home $1375 with the
// packed extents $13E9 (bounded_patrol_steps.h), then the x speed eased
// first, by 1/32 toward the target x speed plus the offset $123D
// (CODE_BFB191, rate index 2, Y reloaded from CurrentSpriteSlot), and the
// move by the eased speed after (CODE_BFAF9B). Leaves X = the slot,
// Y = the x speed with its bytes exchanged, A = the new x position.
//
// precision: effect
#include "recomp_labels.h"
#include "bounded_patrol_steps.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_BFF5CF_ns {

constexpr bounded_patrol::Axis kX{wram::SpriteXPos, wram::SpriteXFraction, wram::SpriteXTargetSpeed,
                                  0x1375 /* per-type parameter word: the x home */,
                                  0x13E9 /* per-type parameter word: the packed x extents */};

KIT_EFFECT_BODY(horizontal) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA4}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::CurrentSpriteSlot))); // LDY $82
    bounded_patrol::turn_test(cpu, e, kX);
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA4, 0xA9, 0x22, 0x20, 0x60}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::CurrentSpriteSlot))); // LDY $82
    kit_lda16(cpu, 0x0002);            // LDA #$0002: rate index 2
    KIT_EFFECT_JSL(lbl::CODE_BFB191);  // x speed eased toward target + offset
    KIT_EFFECT_JSR(lbl::CODE_BFAF9B);  // x position += x speed
    KIT_RTS(e);
}

} // namespace CODE_BFF5CF_ns

int CODE_BFF5CF_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF5CF_M0X0", 0xBFF5CF, CODE_BFF5CF_ns::horizontal);
}
