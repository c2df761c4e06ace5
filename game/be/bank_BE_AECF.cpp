// Both horizontal speeds become $0300 by facing; then on into bank_BE_AEE1
// (vertical speed $0200).
//
// precision: effect
#include "anim_motion_callback.h"
#include "wram/sprite_tables.h"

namespace bank_BE_AECF_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    anim_motion::by_facing(cpu, at, 0x0300);
    anim_motion::store_a(cpu, at, SpriteXSpeed);
    anim_motion::store_a(cpu, at, SpriteXTargetSpeed);
    KIT_JMP(lbl::bank_BE_AEE1, at);
}

} // namespace bank_BE_AECF_ns

int bank_BE_AECF_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_AECF_M0X0", 0xBEAECF, bank_BE_AECF_ns::body);
}
