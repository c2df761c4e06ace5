// Linked-slot command (10 bytes: duration, current frame, linked frame,
// linked $13E9, linked $145D): as CODE_BE82C8, copying two words as well.
// Shared body: linked_slot_command.h.
//
// precision: effect
#include "linked_slot_command.h"

namespace CODE_BE8304_ns {

KIT_EFFECT_BODY(body) { return linked_slot::timed(cpu, kf_, linked_slot::kFrameAndWords); }

} // namespace CODE_BE8304_ns

int CODE_BE8304_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE8304_M0X0", 0xBE8304, CODE_BE8304_ns::body);
}
