// Lives counter, add a life: makes sure the lives display exists
// (CODE_B6A804, X = its slot), then LivesCounter + 1 and the display's
// count still to show $1375,X + 1. Neither is limited. A display created
// here starts from the old count, so it shows the count rising by one.
// Returns X = LivesDisplaySlot.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its call pushes the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/effects_records.h"
#include "wram/sprite_states.h"

namespace CODE_B6A84B_ns {

using namespace wram;
using sprite_states::TypeParam1375;

KIT_EFFECT_BODY(lives_add) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_B6A804);                                     // JSL CODE_B6A804
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xEE, 0xFE, 0x6B}));
    kit_inc16(cpu, kit_abs(cpu, LivesCounter));                           // INC LivesCounter
    kit_inc16(cpu, kit_abs_x(cpu, TypeParam1375));                        // INC $1375,X
    KIT_RTL(at);                                                          // RTL
}

} // namespace CODE_B6A84B_ns

int CODE_B6A84B_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6A84B_M0X0", 0xB6A84B, CODE_B6A84B_ns::lives_add);
}
