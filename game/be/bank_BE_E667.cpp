// The boss's leap. While the aimed-leap counter $1491,X is not 0: the twin
// spawn and its sound (CODE_BEE636), then a leap aimed at the active hero:
// with d = hero x - sprite x (kept in dp $4C), both X speeds = 4d + d +
// bit 14 of d, plus d shifted right arithmetically twice with the carry
// that leaves (bit 1 of d); Y speed $0A80, state 6, the counter one lower.
// Once it is 0: a plain leap, state 6, the X speeds from the leap speed
// (CODE_BEE6C4) and Y speed = |X speed| / 2 + $14C5,X.
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/animation.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace bank_BE_E667_ns {

using namespace wram;
using namespace wram::sprite_states;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam1491)));     // LDA $1491,X; BNE
    if (cpu->flag_z) {
        anim_motion::store(cpu, at, SpriteState, 0x0006);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
        KIT_EFFECT_JSR(lbl::CODE_BEE6C4);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x10}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXSpeed)));  // LDA $0E89,X; BPL
        if (cpu->flag_n) anim_family::negate(cpu, at);
        else kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4A, 0x18, 0x7D, 0x9D}));
        kit_lsr_a16(cpu);                                                     // LSR A
        kit_clc(cpu);
        kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam14C5))); // ADC $14C5,X
        kit_wr16(cpu, kit_abs_x(cpu, SpriteYSpeed), cpu->a);                  // STA $0EF1,X
        return anim_switch::done(cpu, kf_);
    }
    kit_charge_branch(cpu, at);
    ANIM_FAMILY_JSL(lbl::CODE_BEE636);
    ANIM_FAMILY_JSL(lbl::Player_GetIndexOffset_Far);
    anim_family::reload_x(cpu, at);
    anim_family::hero_distance(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x85, 0x0A, 0x0A, 0x65, 0x9D}));
    kit_wr16(cpu, kit_dp_c(cpu, at, ScratchPointer), cpu->a);                 // STA $4C
    kit_asl_a16(cpu);                                                         // ASL A
    kit_asl_a16(cpu);                                                         // ASL A
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, ScratchPointer)));        // ADC $4C (carry: bit 14)
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXSpeed), cpu->a);                      // STA $0E89,X
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0x6A, 0xC9, 0x6A, 0x7D, 0x9D, 0x9D}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, ScratchPointer)));        // LDA $4C
    kit_cmp16(cpu, 0x8000);                                                   // CMP #$8000
    kit_ror_a16(cpu);                                                         // ROR A
    kit_cmp16(cpu, 0x8000);                                                   // CMP #$8000
    kit_ror_a16(cpu);                                                         // ROR A (carry: bit 1)
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXSpeed)));      // ADC $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXSpeed), cpu->a);                      // STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXTargetSpeed), cpu->a);                // STA $0F25,X
    anim_motion::store(cpu, at, SpriteState, 0x0006);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xDE}));
    kit_dec16(cpu, kit_abs_x(cpu, TypeParam1491));                            // DEC $1491,X
    anim_motion::store(cpu, at, SpriteYSpeed, 0x0A80);
    return anim_switch::done(cpu, kf_);
}

} // namespace bank_BE_E667_ns

int bank_BE_E667_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_E667_M0X0", 0xBEE667, bank_BE_E667_ns::body);
}
