// Up handler: the hero's Y target speed $0F8D becomes $0200 (2.0 up).
//
// The description gives the routine by its steps without bytes; its
// instructions and cycles are reconstructed (input_target_speed.h).
//
// precision: effect
#include "recomp_labels.h"
#include "input_target_speed.h"
#include "wram/sprite_support.h"

namespace CODE_BFB3BB_ns {

KIT_EFFECT_BODY(body) { return input_target_speed::run(cpu, kf_, wram::SpriteYTargetSpeed, 0x0200, false); }

} // namespace CODE_BFB3BB_ns

int CODE_BFB3BB_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFB3BB_M0X0", 0xBFB3BB, CODE_BFB3BB_ns::body); }
