// X speeds from the leap speed (a JSR subroutine): unless $145D,X is 0,
// $0F25,X = $0E89,X = its magnitude when the sprite faces toward greater
// x, minus its magnitude when it faces toward smaller x (bit 14 of $0C69,X
// read by BIT into V).
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_BEE6C4_ns {

using namespace wram;
using namespace wram::sprite_states;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    const bool left = anim_family::faces_left(cpu, at);                       // BIT $0C69,X
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam145D)));     // LDA $145D,X; BEQ
    if (cpu->flag_z) {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x30, 0x50}));                // BMI; BVC or BVS
    const bool negative = cpu->flag_n;
    if (negative) kit_charge_branch(cpu, at);
    if (negative != left) anim_family::negate(cpu, at);
    else kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9D, 0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXTargetSpeed), cpu->a);                // STA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXSpeed), cpu->a);                      // STA $0E89,X
    KIT_RTS(at);
}

} // namespace CODE_BEE6C4_ns

int CODE_BEE6C4_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEE6C4_M0X0", 0xBEE6C4, CODE_BEE6C4_ns::body);
}
