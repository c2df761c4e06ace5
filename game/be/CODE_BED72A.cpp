// Clears the X target speed $0F25,X; the calling script goes on.
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/sprite_tables.h"

namespace CODE_BED72A_ns {

KIT_EFFECT_BODY(body) { return anim_family::clear(cpu, kf_, wram::SpriteXTargetSpeed); }

} // namespace CODE_BED72A_ns

int CODE_BED72A_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BED72A_M0X0", 0xBED72A, CODE_BED72A_ns::body);
}
