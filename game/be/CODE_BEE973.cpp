// Flip step: with m = $14F9,X XOR $0C69,X, the new horizontal flip (bit
// 14) is bit 15 of m and the new vertical flip (bit 15) is bit 14 of m;
// bits 0-13 of $0C69,X stay (ASL $0C69,X twice, then twice ASL A /
// ROR $0C69,X).
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_BEE973_ns {

using namespace wram;
using namespace wram::sprite_states;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x5D, 0x1E, 0x1E, 0x0A, 0x7E, 0x0A, 0x7E}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam14F9)));     // LDA $14F9,X
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteAttributes)));  // EOR $0C69,X
    kit_asl16(cpu, kit_abs_x(cpu, SpriteAttributes));                         // ASL $0C69,X
    kit_asl16(cpu, kit_abs_x(cpu, SpriteAttributes));                         // ASL $0C69,X
    kit_asl_a16(cpu);                                                         // ASL A
    kit_ror16(cpu, kit_abs_x(cpu, SpriteAttributes));                         // ROR $0C69,X
    kit_asl_a16(cpu);                                                         // ASL A
    kit_ror16(cpu, kit_abs_x(cpu, SpriteAttributes));                         // ROR $0C69,X
    return anim_switch::done(cpu, kf_);
}

} // namespace CODE_BEE973_ns

int CODE_BEE973_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEE973_M0X0", 0xBEE973, CODE_BEE973_ns::body);
}
