// Sub-state 4 ($152D,X), then animation $0199 by a tail jump.
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/sprite_tables.h"

namespace bank_BE_E93B_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    anim_motion::store(cpu, kf_.entry_addr, SpriteSubStateWord, 0x0004);
    return anim_family::start(cpu, kf_, 0x0199);
}

} // namespace bank_BE_E93B_ns

int bank_BE_E93B_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_E93B_M0X0", 0xBEE93B, bank_BE_E93B_ns::body);
}
