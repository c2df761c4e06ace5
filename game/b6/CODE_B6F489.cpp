// Millstone Toothrat (type $71), type body: Y = CurrentSpriteSlot, X = 2 x
// the state word $1029,Y, then a jump through the state table at $B6:F493
// on the sprite pass's long-call frame: the generic state, waiting, path,
// animating, and the start that frees the other millstones. A table word
// that names none of the five goes to the interpreter at $B6:word.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6F489_ns {

using namespace wram;

KIT_EFFECT_BODY(millstone_dispatch) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDY $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteState)));    // LDA $1029,Y
    kit_asl_a16(cpu);                                                     // ASL A
    kit_tax16(cpu);                                                       // TAX
    KIT_JMP_TABLE(0xB6F489, 0xF493, lbl::CODE_B6F4D3, lbl::CODE_B6F4E0, lbl::CODE_B6F4F2, lbl::CODE_B6F51A,
                  lbl::CODE_B6F521);                                      // JMP ($F493,X)
}

} // namespace CODE_B6F489_ns

int CODE_B6F489_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6F489_M0X0", 0xB6F489, CODE_B6F489_ns::millstone_dispatch);
}
