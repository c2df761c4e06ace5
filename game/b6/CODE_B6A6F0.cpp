// Life balloon, type body: Y = CurrentSpriteSlot, X = 2 x the state word
// $1029,Y, then a jump through the state table at $B6:A6FA on the sprite
// pass's long-call frame: the wait, the float, the flight, the arrival and
// the six start routines. A table word that names none of the ten goes to
// the interpreter at $B6:word.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6A6F0_ns {

using namespace wram;

KIT_EFFECT_BODY(life_balloon_dispatch) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDY $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteState)));    // LDA $1029,Y
    kit_asl_a16(cpu);                                                     // ASL A
    kit_tax16(cpu);                                                       // TAX
    KIT_JMP_TABLE(0xB6A6F0, 0xA6FA, lbl::CODE_B6A70E, lbl::CODE_B6A719, lbl::CODE_B6A77F,
                  lbl::CODE_B6A7B0, lbl::CODE_B6A7D0, lbl::CODE_B6A7D5, lbl::CODE_B6A7DA,
                  lbl::CODE_B6A7EF, lbl::CODE_B6A7F4, lbl::CODE_B6A7F9); // JMP ($A6FA,X)
}

} // namespace CODE_B6A6F0_ns

int CODE_B6A6F0_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6A6F0_M0X0", 0xB6A6F0, CODE_B6A6F0_ns::life_balloon_dispatch);
}
