// Lives counter, take a life: makes sure the lives display exists
// (CODE_B6A804, X = its slot); when the display's loss mark $13E9,X is
// already set nothing changes (one life per display), else LivesCounter - 1
// (0 gives -1, game over to the game flow) and the loss mark + 1. Returns
// X = LivesDisplaySlot.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its call pushes the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/effects_records.h"
#include "wram/sprite_states.h"

namespace CODE_B6A856_ns {

using namespace wram;
using sprite_states::TypeParam13E9;

KIT_EFFECT_BODY(lives_take) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_B6A804);                                     // JSL CODE_B6A804
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam13E9)));  // LDA $13E9,X
    if (!cpu->flag_z) {                                                   // BNE done
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xCE, 0xFE, 0x6B}));
    kit_dec16(cpu, kit_abs(cpu, LivesCounter));                           // DEC LivesCounter
    kit_inc16(cpu, kit_abs_x(cpu, TypeParam13E9));                        // INC $13E9,X
    KIT_RTL(at);                                                          // RTL
}

} // namespace CODE_B6A856_ns

int CODE_B6A856_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6A856_M0X0", 0xB6A856, CODE_B6A856_ns::lives_take);
}
