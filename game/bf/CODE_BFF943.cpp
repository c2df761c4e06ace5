// First run of the vertical approach: the y position becomes the home
// height $14F9, the sub-state $1561 goes from 0 to 1, the target x speed
// becomes the x speed and $145D, and the target y speed the y speed. The
// sprite does not move. Leaves X = Y = slot offset, A = the new y speed.
//
// Described by its steps without block addresses: it yields only at its
// entry and the cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

namespace CODE_BFF943_ns {

using namespace wram;
using namespace wram::sprite_states;

KIT_EFFECT_BODY(approach_start) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x99, 0xBB, 0xFE, 0xBD, 0x9D, 0x9D, 0xBD, 0x9D, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteYPos)));      // LDA $0BC1,Y
    kit_wr16(cpu, kit_abs_y(cpu, TypeParam14F9), cpu->a);                  // STA $14F9,Y (home height)
    kit_tyx16(cpu);                                                        // TYX
    kit_inc16(cpu, kit_abs_x(cpu, SpriteSubState));                        // INC $1561,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXTargetSpeed))); // LDA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXSpeed), cpu->a);                   // STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam145D), cpu->a);                  // STA $145D,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteYTargetSpeed))); // LDA $0F8D,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYSpeed), cpu->a);                   // STA $0EF1,X
    KIT_RTS(0xBFF95C);                                                     // RTS
}

} // namespace CODE_BFF943_ns

int CODE_BFF943_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF943_M0X0", 0xBFF943, CODE_BFF943_ns::approach_start);
}
