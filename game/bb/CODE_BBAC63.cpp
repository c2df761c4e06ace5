// Short-header stub of the horizontally flipped drawer: header bytes 0-4 into
// DP $50-$54 (three words from [$5A]), Y = 5, then the drawer CODE_BBAC9D,
// whose RTS returns to this stub's caller.
//
// precision: effect
#include "recomp_labels.h"
#include "sprite_frame_drawer.h"

namespace CODE_BBAC63_ns {

KIT_EFFECT_BODY(body) {
    sprite_frame_drawer::load_header(cpu, kf_.entry_addr, false);
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BBAC9D, kf_.entry_addr);
}

} // namespace CODE_BBAC63_ns

int CODE_BBAC63_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BBAC63_M0X0", 0xBBAC63, CODE_BBAC63_ns::body);
}
