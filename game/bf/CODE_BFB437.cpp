// Down handler along the attached sprite (slot $1B01): unless that
// sprite's word $14C5 is negative, the hero's Y target speed $0F8D becomes
// $FC80 with the Y button held, $FD80 without.
//
// The description gives the routine by its steps without bytes; its
// instructions and cycles are reconstructed (input_attached_speed.h).
//
// precision: effect
#include "recomp_labels.h"
#include "input_attached_speed.h"

namespace CODE_BFB437_ns {

KIT_EFFECT_BODY(body) { return input_attached_speed::run(cpu, kf_, false, 0xFC80, 0xFD80); }

} // namespace CODE_BFB437_ns

int CODE_BFB437_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFB437_M0X0", 0xBFB437, CODE_BFB437_ns::body); }
