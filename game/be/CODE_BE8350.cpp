// Linked-slot command (8 bytes: duration, current frame, linked $13E9,
// linked $145D): a frame on the current sprite, two words into the hero's
// linked sprite, whose frame and rate are left alone.
// Shared body: linked_slot_command.h.
//
// precision: effect
#include "linked_slot_command.h"

namespace CODE_BE8350_ns {

KIT_EFFECT_BODY(body) { return linked_slot::timed(cpu, kf_, linked_slot::kWords); }

} // namespace CODE_BE8350_ns

int CODE_BE8350_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE8350_M0X0", 0xBE8350, CODE_BE8350_ns::body);
}
