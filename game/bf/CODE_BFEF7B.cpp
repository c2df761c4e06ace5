// Entry state of the second hero's hat (Y = the slot): its y becomes the
// start height $13E9, the state word goes up by one (the rise-and-fall
// state from the next frame), and it branches into the airborne step
// CODE_BFEF96 in the same frame.
//
// Described by its steps without block addresses: it yields only at its
// entry.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_tables.h"

namespace CODE_BFEF7B_ns {

using namespace wram;

KIT_EFFECT_BODY(entry_state) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0x9D, 0xFE, 0x80}));
    kit_tyx16(cpu);                                                              // TYX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteYPos)));            // LDA $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteListWord), cpu->a);                       // STA $13E9,X
    kit_inc16(cpu, kit_abs_x(cpu, SpriteState));                                 // INC $1029,X
    kit_charge_branch(cpu, at);
    KIT_JMP(lbl::CODE_BFEF96, at);                                               // BRA into the step
}

} // namespace CODE_BFEF7B_ns

int CODE_BFEF7B_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFEF7B_M0X0", 0xBFEF7B, CODE_BFEF7B_ns::entry_state);
}
