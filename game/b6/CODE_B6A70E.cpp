// Life balloon, state 0 (wait): X = Y (the slot); the delay $1375,X counts
// down and the frame in which it turns negative moves to state 1 (the
// float); then the contact and upkeep step CODE_B6A727.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_B6A70E_ns {

using namespace wram;
using sprite_states::TypeParam1375;

KIT_EFFECT_BODY(life_balloon_wait) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBB, 0xDE, 0x10}));
    kit_tyx16(cpu);                                                       // TYX
    kit_dec16(cpu, kit_abs_x(cpu, TypeParam1375));                        // DEC $1375,X
    if (cpu->flag_n) {                                                    // BPL upkeep
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xFE}));
        kit_inc16(cpu, kit_abs_x(cpu, SpriteState));                      // INC $1029,X (state 1)
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_B6A727, at);                                        // JMP CODE_B6A727
}

} // namespace CODE_B6A70E_ns

int CODE_B6A70E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6A70E_M0X0", 0xB6A70E, CODE_B6A70E_ns::life_balloon_wait);
}
