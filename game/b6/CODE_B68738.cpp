// Toothrat (type $4D), type body: Y = CurrentSpriteSlot, X = 2 x the state
// word $1029,Y, then a jump through the state table at $B6:8742 on the
// sprite pass's long-call frame: walking, defeated (CODE_B6875F). A table
// word that names neither goes to the interpreter at $B6:word.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B68738_ns {

using namespace wram;

KIT_EFFECT_BODY(toothrat_dispatch) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDY $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteState)));    // LDA $1029,Y
    kit_asl_a16(cpu);                                                     // ASL A
    kit_tax16(cpu);                                                       // TAX
    KIT_JMP_TABLE(0xB68738, 0x8742, lbl::CODE_B68746, lbl::CODE_B6875F);  // JMP ($8742,X)
}

} // namespace CODE_B68738_ns

int CODE_B68738_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B68738_M0X0", 0xB68738, CODE_B68738_ns::toothrat_dispatch);
}
