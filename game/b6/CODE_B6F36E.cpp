// Entrance-triggered hero launcher, countdown: X = Y (the slot); the timer
// $13E9 counts down; a negative result moves to the next state; a result
// of exactly 8 runs the burst (CODE_B6F39F). From 48 the burst comes on
// the 40th frame and the state advances on the 49th.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its call pushes the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_B6F36E_ns {

using namespace wram;
using sprite_states::TypeParam13E9;

KIT_EFFECT_BODY(launcher_countdown) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBB, 0xDE, 0x10}));
    kit_tyx16(cpu);                                                       // TYX
    kit_dec16(cpu, kit_abs_x(cpu, TypeParam13E9));                        // DEC $13E9,X
    if (cpu->flag_n) {                                                    // BPL running
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xFE, 0x6B}));
        kit_inc16(cpu, kit_abs_x(cpu, SpriteState));                      // INC $1029,X
        KIT_RTL(at);                                                      // RTL
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam13E9)));  // LDA $13E9,X
    kit_cmp16(cpu, 0x0008);                                               // CMP #$0008
    if (cpu->flag_z) {                                                    // BNE done
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
        KIT_EFFECT_JSR(lbl::CODE_B6F39F);                                 // JSR CODE_B6F39F (the burst)
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                          // RTL
}

} // namespace CODE_B6F36E_ns

int CODE_B6F36E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6F36E_M0X0", 0xB6F36E, CODE_B6F36E_ns::launcher_countdown);
}
