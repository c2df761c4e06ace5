// Long-header stub of the horizontally flipped drawer: header bytes 0-7 into
// DP $50-$57 (four words from [$5A]), Y = 8, then straight on into the
// drawer CODE_BBAC9D, whose RTS returns to this stub's caller.
//
// precision: effect
#include "recomp_labels.h"
#include "sprite_frame_drawer.h"

namespace CODE_BBAC7E_ns {

KIT_EFFECT_BODY(body) {
    sprite_frame_drawer::load_header(cpu, kf_.entry_addr, true);
    KIT_JMP(lbl::CODE_BBAC9D, kf_.entry_addr);
}

} // namespace CODE_BBAC7E_ns

int CODE_BBAC7E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BBAC7E_M0X0", 0xBBAC7E, CODE_BBAC7E_ns::body);
}
