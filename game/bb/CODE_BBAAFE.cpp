// Unflipped sprite-frame drawer: the frame definition whose header the entry
// stub loaded (Y = first piece) becomes OAM entries at OamWritePointer, with
// the pieces' offsets as stored (sprite_frame_drawer.h). No room for a group
// ends the drawing pass through CODE_BBAA37.
//
// precision: effect
#include "recomp_labels.h"
#include "sprite_frame_drawer.h"

namespace CODE_BBAAFE_ns {

KIT_EFFECT_BODY(body) {
    SPRITE_FRAME_DRAWER_BODY(false, false, kf_.entry_addr, kf_.entry_addr, kf_.entry_addr);
}

} // namespace CODE_BBAAFE_ns

int CODE_BBAAFE_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BBAAFE_M0X0", 0xBBAAFE, CODE_BBAAFE_ns::body);
}
