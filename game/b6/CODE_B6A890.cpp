// Lives display, back to state 0: Y = CurrentSpriteSlot, the state word
// $1029,X = 0 (X is the slot as Anim_Advance left it in CODE_B6A901), then
// falls into the slide-in CODE_B6A895 in the same frame.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6A890_ns {

using namespace wram;

KIT_EFFECT_BODY(lives_display_restart) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA4, 0x9E}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDY $82
    kit_wr16(cpu, kit_abs_x(cpu, SpriteState), 0);                        // STZ $1029,X
    KIT_JMP(lbl::CODE_B6A895, at);                                        // falls into CODE_B6A895
}

} // namespace CODE_B6A890_ns

int CODE_B6A890_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6A890_M0X0", 0xB6A890, CODE_B6A890_ns::lives_display_restart);
}
