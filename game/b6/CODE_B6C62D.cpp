// Hiding step of a breakable wall section: frame $0D11,X and pose $0AE5,X
// cleared, state + 1, then on into CODE_B6C638 in the same frame (a tail
// transfer, so that routine's RTL returns to the sprite pass).
//
// Described by its steps without block addresses: it yields only at its
// entry.
//
// precision: effect
#include "recomp_labels.h"
#include "small_objects_ii_steps.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

namespace CODE_B6C62D_ns {

using namespace wram;

KIT_EFFECT_BODY(hide) {
    const uint32_t at = kf_.entry_addr;
    small_objects_ii::load_slot(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0xFE}));
    kit_wr16(cpu, kit_abs_x(cpu, SpriteFrame), 0);                            // STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, sprite_slots::Pose), 0);                     // STZ $0AE5,X
    kit_inc16(cpu, kit_abs_x(cpu, SpriteState));                              // INC $1029,X
    KIT_JMP(lbl::CODE_B6C638, at);                                            // on into CODE_B6C638
}

} // namespace CODE_B6C62D_ns

int CODE_B6C62D_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C62D_M0X0", 0xB6C62D, CODE_B6C62D_ns::hide);
}
