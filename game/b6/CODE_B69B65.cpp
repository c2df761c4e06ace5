// Barrel-throwing ape, start of a throw (X = the ape's slot, as the waiting
// state left it): state 2 and a long jump to Anim_Start with animation
// $0167, whose return ends the frame's main routine; no animation tick and
// no contact test in this frame.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_tables.h"

namespace CODE_B69B65_ns {

using namespace wram;

KIT_EFFECT_BODY(ape_throw_start) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x5C}));
    kit_lda16(cpu, 0x0002);                                  // LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);      // STA $1029,X
    kit_lda16(cpu, 0x0167);                                  // LDA #$0167
    KIT_JML(lbl::Anim_Start, at);                            // JML Anim_Start
}

} // namespace CODE_B69B65_ns

int CODE_B69B65_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69B65_M0X0", 0xB69B65, CODE_B69B65_ns::ape_throw_start);
}
