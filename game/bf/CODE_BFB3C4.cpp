// Up handler along the attached sprite (slot $1B01): unless that sprite's
// word $14C5 is positive (1 to $7FFF), the hero's Y target speed $0F8D
// becomes $0280 with the Y button held, $0180 without. Also the tail of
// CODE_BFBA6F when no direction is held.
//
// The description gives the routine by its steps without bytes; its
// instructions and cycles are reconstructed (input_attached_speed.h).
//
// precision: effect
#include "recomp_labels.h"
#include "input_attached_speed.h"

namespace CODE_BFB3C4_ns {

KIT_EFFECT_BODY(body) { return input_attached_speed::run(cpu, kf_, true, 0x0280, 0x0180); }

} // namespace CODE_BFB3C4_ns

int CODE_BFB3C4_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFB3C4_M0X0", 0xBFB3C4, CODE_BFB3C4_ns::body); }
