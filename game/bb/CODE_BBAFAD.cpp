// Sprite-frame drawer for a sprite flipped both ways: loads the long header
// itself (DP $50-$57, Y = 8), then draws with both offsets of every piece
// mirrored and both bases raised by 8 before the small pieces
// (sprite_frame_drawer.h).
//
// precision: effect
#include "recomp_labels.h"
#include "sprite_frame_drawer.h"

namespace CODE_BBAFAD_ns {

KIT_EFFECT_BODY(body) {
    sprite_frame_drawer::load_header(cpu, kf_.entry_addr, true);
    SPRITE_FRAME_DRAWER_BODY(true, true, kf_.entry_addr, kf_.entry_addr, kf_.entry_addr);
}

} // namespace CODE_BBAFAD_ns

int CODE_BBAFAD_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BBAFAD_M0X0", 0xBBAFAD, CODE_BBAFAD_ns::body);
}
