// Vertically flipped sprite-frame drawer: loads the long header itself (DP
// $50-$57, Y = 8), then draws as the unflipped drawer with each y offset
// mirrored (255 - offset) and the y base raised by 8 before the small pieces
// (sprite_frame_drawer.h).
//
// precision: effect
#include "recomp_labels.h"
#include "sprite_frame_drawer.h"

namespace CODE_BBAE17_ns {

KIT_EFFECT_BODY(body) {
    sprite_frame_drawer::load_header(cpu, kf_.entry_addr, true);
    SPRITE_FRAME_DRAWER_BODY(false, true, kf_.entry_addr, kf_.entry_addr, kf_.entry_addr);
}

} // namespace CODE_BBAE17_ns

int CODE_BBAE17_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BBAE17_M0X0", 0xBBAE17, CODE_BBAE17_ns::body);
}
