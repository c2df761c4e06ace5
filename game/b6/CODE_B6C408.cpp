// Take-over of the underwater exit door (X = the door's slot, Y = the
// hero's): door state + 1 (a 16-bit INC that wraps), hero collision class
// $11A1,Y = 0, hero state 60 ($3C), Y = Y - 2 (the hero's HeroRecord index),
// and the hero's exit destination $1705,Y = the door's parameter $1375,X,
// or the word $0565 when that is 0. Returns A = the destination.
//
// Described by its steps without block addresses: it yields only at its
// entry.
//
// precision: effect
#include "recomp_labels.h"
#include "door_steps.h"
#include "wram/hitbox.h"

namespace CODE_B6C408_ns {

using namespace wram;

KIT_EFFECT_BODY(take_over) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xFE, 0xA9, 0x99, 0xA9, 0x99}));
    kit_inc16(cpu, kit_abs_x(cpu, SpriteState));                              // INC $1029,X
    kit_lda16(cpu, 0x0000);                                                   // LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, hitbox::CollisionClass), cpu->a);            // STA $11A1,Y
    kit_lda16(cpu, 0x003C);                                                   // LDA #$003C
    kit_wr16(cpu, kit_abs_y(cpu, SpriteState), cpu->a);                       // STA $1029,Y
    door_steps::destination(cpu, at);
    KIT_RTS(at);
}

} // namespace CODE_B6C408_ns

int CODE_B6C408_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C408_M0X0", 0xB6C408, CODE_B6C408_ns::take_over);
}
