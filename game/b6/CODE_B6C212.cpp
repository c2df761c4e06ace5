// Barrel pieces and flying rocks (sprite types $2A and $2E), once per frame:
// gravity $FFC0 added to the vertical speed, a result that is negative and
// below $F800 raised to $F800 (terminal speed), the move, one animation
// tick, then a long tail jump to CODE_BDF421, which frees the slot outside
// the narrow window.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "small_objects_ii_steps.h"
#include "wram/sprite_physics.h"

namespace CODE_B6C212_ns {

using namespace wram;

KIT_EFFECT_BODY(fall) {
    const uint32_t at = kf_.entry_addr;
    small_objects_ii::load_slot(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x18, 0x7D, 0x10}));
    kit_lda16(cpu, 0xFFC0);                                                   // LDA #$FFC0
    kit_clc(cpu);
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteYSpeed)));       // ADC $0EF1,X
    if (!kit_branch(cpu, at, !cpu->flag_n)) {                                 // BPL: rising, no clamp
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
        kit_cmp16(cpu, 0xF800);                                               // CMP #$F800
        if (!kit_branch(cpu, at, cpu->flag_c)) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9}));
            kit_lda16(cpu, 0xF800);                                           // LDA #$F800
        }
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9D, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYSpeed), cpu->a);                      // STA $0EF1,X
    KIT_EFFECT_JSR(lbl::Sprite_ApplyVelocity_Map);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22, 0x5C}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);
    KIT_JML(lbl::CODE_BDF421, at);
}

} // namespace CODE_B6C212_ns

int CODE_B6C212_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C212_M0X0", 0xB6C212, CODE_B6C212_ns::fall);
}
