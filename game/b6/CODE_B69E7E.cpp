// Minecart: one rolling step without vertical motion (X = the cart): Y
// speed 0, the move by the speeds (Sprite_ApplyVelocity_Map), the
// priorities of the cart and its links, the track, frame, ride-end,
// rider-position and rider-frame steps. Near return.
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_physics.h"

namespace CODE_B69E7E_ns {

using namespace wram;

KIT_EFFECT_BODY(rolling_step) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYSpeed), 0);                        // STZ $0EF1,X
    KIT_JSR(lbl::Sprite_ApplyVelocity_Map, 0xB69E81);
    KIT_JSR(lbl::CODE_B69E42, 0xB69E84);
    KIT_JSR(lbl::CODE_B6A249, 0xB69E87);
    KIT_JSR(lbl::CODE_B6A2FC, 0xB69E8A);
    KIT_JSR(lbl::CODE_B69FF4, 0xB69E8D);
    KIT_JSR(lbl::CODE_B6A01F, 0xB69E90);
    KIT_JSR(lbl::CODE_B6A0CB, 0xB69E93);
    KIT_RTS(0xB69E96);
}

} // namespace CODE_B69E7E_ns

int CODE_B69E7E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69E7E_M0X0", 0xB69E7E, CODE_B69E7E_ns::rolling_step);
}
