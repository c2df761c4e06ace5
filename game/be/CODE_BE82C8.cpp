// Linked-slot command (6 bytes: duration, current frame, linked frame):
// shows a frame on the current sprite and one on the hero's linked sprite,
// whose rate becomes 0.
// Shared body: linked_slot_command.h.
//
// precision: effect
#include "linked_slot_command.h"

namespace CODE_BE82C8_ns {

KIT_EFFECT_BODY(body) { return linked_slot::timed(cpu, kf_, linked_slot::kFrame); }

} // namespace CODE_BE82C8_ns

int CODE_BE82C8_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE82C8_M0X0", 0xBE82C8, CODE_BE82C8_ns::body);
}
