// Down handler: the hero's Y target speed $0F8D becomes $FE00 (2.0 down).
//
// The description gives the routine by its steps without bytes; its
// instructions and cycles are reconstructed (input_target_speed.h).
//
// precision: effect
#include "recomp_labels.h"
#include "input_target_speed.h"
#include "wram/sprite_support.h"

namespace CODE_BFB42E_ns {

KIT_EFFECT_BODY(body) { return input_target_speed::run(cpu, kf_, wram::SpriteYTargetSpeed, 0xFE00, false); }

} // namespace CODE_BFB42E_ns

int CODE_BFB42E_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFB42E_M0X0", 0xBFB42E, CODE_BFB42E_ns::body); }
