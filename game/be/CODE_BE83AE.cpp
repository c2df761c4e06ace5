// Linked-slot command (5 bytes: linked $13E9, linked $145D): copies two
// words into the sprite named by the current sprite's link word $1375,X
// (nothing when it is 0) and goes on stepping.
// Shared body: linked_slot_command.h.
//
// precision: effect
#include "linked_slot_command.h"

namespace CODE_BE83AE_ns {

KIT_EFFECT_BODY(body) { return linked_slot::instant(cpu, kf_, true); }

} // namespace CODE_BE83AE_ns

int CODE_BE83AE_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE83AE_M0X0", 0xBE83AE, CODE_BE83AE_ns::body);
}
