// The hero's run speed: $0400 on a mount of type $0A, $0300 on type $0B,
// $0380 on any other mount; on foot $0180 in state $27, else $0300.
//
// The description gives the routine by its steps without bytes; its
// instructions and cycles are reconstructed (hero_move_speed.h).
//
// precision: effect
#include "recomp_labels.h"
#include "hero_move_speed.h"

namespace CODE_BFB538_ns {

KIT_EFFECT_BODY(body) { return hero_move_speed::run(cpu, kf_, {0x0400, 0x0300, 0x0380, 0x0300}); }

} // namespace CODE_BFB538_ns

int CODE_BFB538_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFB538_M0X0", 0xBFB538, CODE_BFB538_ns::body); }
