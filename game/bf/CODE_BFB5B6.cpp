// Left handler: the hero's X target speed $0F25 becomes $FE00 (2.0 left),
// $FD00 when bit 10 of LevelFlags is set.
//
// The description gives the routine by its steps without bytes; its
// instructions and cycles are reconstructed (input_target_speed.h).
//
// precision: effect
#include "recomp_labels.h"
#include "input_target_speed.h"
#include "wram/sprite_tables.h"

namespace CODE_BFB5B6_ns {

KIT_EFFECT_BODY(body) { return input_target_speed::run(cpu, kf_, wram::SpriteXTargetSpeed, 0xFE00, true); }

} // namespace CODE_BFB5B6_ns

int CODE_BFB5B6_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFB5B6_M0X0", 0xBFB5B6, CODE_BFB5B6_ns::body); }
