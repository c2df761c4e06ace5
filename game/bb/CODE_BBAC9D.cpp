// Horizontally flipped sprite-frame drawer: as the unflipped drawer with each
// x offset mirrored (255 - offset) and the x base raised by 8 before the small
// pieces (sprite_frame_drawer.h). Reached from its two header stubs.
//
// precision: effect
#include "recomp_labels.h"
#include "sprite_frame_drawer.h"

namespace CODE_BBAC9D_ns {

KIT_EFFECT_BODY(body) {
    SPRITE_FRAME_DRAWER_BODY(true, false, kf_.entry_addr, kf_.entry_addr, kf_.entry_addr);
}

} // namespace CODE_BBAC9D_ns

int CODE_BBAC9D_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BBAC9D_M0X0", 0xBBAC9D, CODE_BBAC9D_ns::body);
}
