// State $4D with a forward push and a sound: $1029,X = $4D; X reloaded from
// CurrentSpriteSlot; both horizontal speeds $0400 by facing; then sound
// effect $57 through Sound_QueueSFX_Alt2_Far.
//
// precision: effect
#include "anim_motion_callback.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace bank_BE_BC10_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    anim_motion::store(cpu, at, SpriteState, 0x004D);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));       // LDX $82
    anim_motion::by_facing(cpu, at, 0x0400);
    anim_motion::store_a(cpu, at, SpriteXSpeed);
    anim_motion::store_a(cpu, at, SpriteXTargetSpeed);
    return anim_switch::call_and_return<lbl::Sound_QueueSFX_Alt2_Far>(cpu, kf_, 0x0057);
}

} // namespace bank_BE_BC10_ns

int bank_BE_BC10_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_BC10_M0X0", 0xBEBC10, bank_BE_BC10_ns::body);
}
