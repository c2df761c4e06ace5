// Left handler: the hero's X target speed $0F25 becomes $FE00 (2.0 left).
//
// The description gives the routine by its steps without bytes; its
// instructions and cycles are reconstructed (input_target_speed.h).
//
// precision: effect
#include "recomp_labels.h"
#include "input_target_speed.h"
#include "wram/sprite_tables.h"

namespace CODE_BFB5D1_ns {

KIT_EFFECT_BODY(body) { return input_target_speed::run(cpu, kf_, wram::SpriteXTargetSpeed, 0xFE00, false); }

} // namespace CODE_BFB5D1_ns

int CODE_BFB5D1_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFB5D1_M0X0", 0xBFB5D1, CODE_BFB5D1_ns::body); }
