// Waits for ground contact ('jump to routine' target): while bit 0 of
// $12A5,X is clear the script is held (CODE_BE811B); once it is set, Y
// speed $0200, sound effect $58, and the script goes on from Y
// (CODE_BE84D7).
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_BEE8FB_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x4A, 0xB0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteCollisionFlags)));  // LDA $12A5,X
    kit_lsr_a16(cpu);                                                             // LSR A; BCS
    if (!cpu->flag_c) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
        KIT_JMP(lbl::CODE_BE811B, at);                                            // hold
    }
    kit_charge_branch(cpu, at);
    anim_motion::store(cpu, at, SpriteYSpeed, 0x0200);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0058);                                                       // LDA #$0058
    ANIM_FAMILY_JSL(lbl::Sound_QueueSFX_Far);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BE84D7, at);                                                // continue
}

} // namespace CODE_BEE8FB_ns

int CODE_BEE8FB_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEE8FB_M0X0", 0xBEE8FB, CODE_BEE8FB_ns::body);
}
