// Clears the X speed $0E89,X; the calling script goes on.
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/sprite_tables.h"

namespace bank_BE_D72E_ns {

KIT_EFFECT_BODY(body) { return anim_family::clear(cpu, kf_, wram::SpriteXSpeed); }

} // namespace bank_BE_D72E_ns

int bank_BE_D72E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_D72E_M0X0", 0xBED72E, bank_BE_D72E_ns::body);
}
