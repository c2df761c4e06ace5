// Hand-over of the breakable wall before the level exit: the active hero's
// HeroRecord exit destination $1705 + (slot - 2) = the wall's $1375,X (the
// destination entrance), and $0565 = the wall's $13E9,X (the return value).
//
// Described by its steps without block addresses: it yields only at its
// entry; its call pushes the return address of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "small_objects_ii_steps.h"
#include "wram/level_flow.h"
#include "wram/level_frame.h"
#include "wram/sprite_states.h"

namespace CODE_B6C573_ns {

using namespace wram;
using namespace wram::sprite_states;

KIT_EFFECT_BODY(hand_over) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Player_GetIndexOffset_Far);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x88, 0x88}));
    kit_dey16(cpu);                                                           // DEY
    kit_dey16(cpu);                                                           // DEY
    small_objects_ii::load_slot(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x99, 0xBD, 0x8D, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam1375)));      // LDA $1375,X
    kit_wr16(cpu, kit_abs_y(cpu, HeroExitEntrance), cpu->a);                  // STA $1705,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam13E9)));      // LDA $13E9,X
    kit_wr16(cpu, kit_abs(cpu, AreaReturnEntrance), cpu->a);                  // STA $0565
    KIT_RTS(at);
}

} // namespace CODE_B6C573_ns

int CODE_B6C573_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C573_M0X0", 0xB6C573, CODE_B6C573_ns::hand_over);
}
