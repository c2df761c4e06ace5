// First run of the ground patrol: the x position becomes the home x $1375,
// the sub-state $1561 goes from 0 to 1 and the target x speed is remembered
// in $145D. The sprite does not move. Leaves X = Y = slot offset, A = the
// target x speed.
//
// Described by its steps without block addresses: it yields only at its
// entry and the cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_BFF9B4_ns {

using namespace wram;
using namespace wram::sprite_states;

KIT_EFFECT_BODY(patrol_start) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x99, 0xBB, 0xFE, 0xBD, 0x9D, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteXPos)));      // LDA $0B19,Y
    kit_wr16(cpu, kit_abs_y(cpu, TypeParam1375), cpu->a);                  // STA $1375,Y (home x)
    kit_tyx16(cpu);                                                        // TYX
    kit_inc16(cpu, kit_abs_x(cpu, SpriteSubState));                        // INC $1561,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXTargetSpeed))); // LDA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam145D), cpu->a);                  // STA $145D,X
    KIT_RTS(0xBFF9C4);                                                     // RTS
}

} // namespace CODE_BFF9B4_ns

int CODE_BFF9B4_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF9B4_M0X0", 0xBFF9B4, CODE_BFF9B4_ns::patrol_start);
}
