// Next throw of the barrel-throwing ape: state 0, then a long jump into
// CODE_B69BDB, which loads the next throw-list entry into $1491,X and
// $14C5,X and returns to this callback's caller.
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/sprite_tables.h"

namespace bank_BE_DE15_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    anim_motion::clear(cpu, kf_.entry_addr, SpriteState);
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_B69BDB, kf_.entry_addr);  // JML $B6:9BDB
}

} // namespace bank_BE_DE15_ns

int bank_BE_DE15_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_DE15_M0X0", 0xBEDE15, bank_BE_DE15_ns::body);
}
