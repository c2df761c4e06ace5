// Defeat set-up of the basic reptile grunt, entered by a jump from its
// active and dormant states: state 1, collision class 0 (no overlap search
// finds it any more), Y speed $0600 (upward), display word $00F4, then the
// defeat animation $EA through Anim_Start and RTL to the sprite pass.
//
// Described by its steps without block addresses: it yields only at its
// entry.
//
// precision: effect
#include "recomp_labels.h"
#include "small_enemy_steps.h"

namespace CODE_BFF10D_ns {

KIT_EFFECT_BODY(defeat) {
    small_enemy::defeat_stores(cpu, kf_.entry_addr, 0x00EA);
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x22, 0x6B}));
    KIT_EFFECT_JSL(lbl::Anim_Start);
    KIT_RTL(kf_.entry_addr);
}

} // namespace CODE_BFF10D_ns

int CODE_BFF10D_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF10D_M0X0", 0xBFF10D, CODE_BFF10D_ns::defeat);
}
