// First frame of the swing: the centre of the circle ($1375, $14F9) becomes
// the sprite's position, the angular speed $0E89 starts at the target
// angular speed $0F25, the sub-state $1561 goes from 0 to 1, and the routine
// runs on into the per-frame routine CODE_BFF6D0 in the same frame.
//
// Described by its steps without block addresses: it yields only at its
// entry and the cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_BFF6B9_ns {

using namespace wram;
using namespace wram::sprite_states;

KIT_EFFECT_BODY(swing_start) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x9D, 0xBD, 0x9D, 0xBD, 0x9D, 0xFE}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXPos)));      // LDA $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam1375), cpu->a);                  // STA $1375,X (centre x)
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteYPos)));      // LDA $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam14F9), cpu->a);                  // STA $14F9,X (centre y)
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXTargetSpeed))); // LDA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXSpeed), cpu->a);                   // STA $0E89,X
    kit_inc16(cpu, kit_abs_x(cpu, SpriteSubState));                        // INC $1561,X
    KIT_JMP(lbl::CODE_BFF6D0, 0xBFF6CD);                                   // runs on into CODE_BFF6D0
}

} // namespace CODE_BFF6B9_ns

int CODE_BFF6B9_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF6B9_M0X0", 0xBFF6B9, CODE_BFF6B9_ns::swing_start);
}
