// Leg set-up, horizontal leg: the target y speed $0F8D is cleared, the x
// position $0B19 becomes the leg start $1375, and the sub-state $1561 and the
// y-offset table position $145D are cleared, so the next call runs the
// routine at index 0 of the table. The speeds are not touched. Leaves X = Y
// = slot offset, A = the x position.
//
// Described by its steps without block addresses: it yields only at its
// entry and the cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_states.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

namespace CODE_BFF86C_ns {

using namespace wram;
using namespace wram::sprite_states;

KIT_EFFECT_BODY(set_up_leg) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBB, 0x9E, 0xBD, 0x9D, 0x9E, 0x9E, 0x60}));
    kit_tyx16(cpu);                                                        // TYX
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYTargetSpeed), 0);                  // STZ $0F8D,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXPos)));      // LDA $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam1375), cpu->a);                  // STA $1375,X (leg start)
    kit_wr16(cpu, kit_abs_x(cpu, SpriteSubState), 0);                      // STZ $1561,X
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam145D), 0);                       // STZ $145D,X (table position)
    KIT_RTS(0xBFF87C);                                                     // RTS
}

} // namespace CODE_BFF86C_ns

int CODE_BFF86C_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF86C_M0X0", 0xBFF86C, CODE_BFF86C_ns::set_up_leg);
}
