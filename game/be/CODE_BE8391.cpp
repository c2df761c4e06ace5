// Linked-slot command (5 bytes: linked $13E9, linked $145D): copies two
// words into the hero's linked sprite and goes on stepping.
// Shared body: linked_slot_command.h.
//
// precision: effect
#include "linked_slot_command.h"

namespace CODE_BE8391_ns {

KIT_EFFECT_BODY(body) { return linked_slot::instant(cpu, kf_, false); }

} // namespace CODE_BE8391_ns

int CODE_BE8391_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE8391_M0X0", 0xBE8391, CODE_BE8391_ns::body);
}
