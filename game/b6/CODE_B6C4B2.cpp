// Take-over of the land exit door (X = the door's slot, Y = the hero's):
// door state + 1 (a 16-bit INC that wraps), hero y = door y, hero state 27
// ($1B), Y = Y - 2 (the hero's HeroRecord index), and the hero's exit
// destination $1705,Y = the door's parameter $1375,X, or the word $0565
// when that is 0. Returns A = the destination.
//
// Described by its steps without block addresses: it yields only at its
// entry.
//
// precision: effect
#include "recomp_labels.h"
#include "small_objects_ii_steps.h"
#include "door_steps.h"

namespace CODE_B6C4B2_ns {

using namespace wram;

KIT_EFFECT_BODY(take_over) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xFE, 0xBD, 0x99, 0xA9, 0x99}));
    kit_inc16(cpu, kit_abs_x(cpu, SpriteState));                              // INC $1029,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteYPos)));         // LDA $0BC1,X
    kit_wr16(cpu, kit_abs_y(cpu, SpriteYPos), cpu->a);                        // STA $0BC1,Y
    kit_lda16(cpu, 0x001B);                                                   // LDA #$001B
    kit_wr16(cpu, kit_abs_y(cpu, SpriteState), cpu->a);                       // STA $1029,Y
    door_steps::destination(cpu, at);
    KIT_RTS(at);
}

} // namespace CODE_B6C4B2_ns

int CODE_B6C4B2_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C4B2_M0X0", 0xB6C4B2, CODE_B6C4B2_ns::take_over);
}
