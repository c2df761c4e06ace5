// The hero's walk speed: $0300 on a mount of type $0A, $0200 on type $0B,
// $0200 on any other mount; on foot $0180 in state $27, else $0200.
//
// The description gives the routine by its steps without bytes; its
// instructions and cycles are reconstructed (hero_move_speed.h).
//
// precision: effect
#include "recomp_labels.h"
#include "hero_move_speed.h"

namespace CODE_BFB573_ns {

KIT_EFFECT_BODY(body) { return hero_move_speed::run(cpu, kf_, {0x0300, 0x0200, 0x0200, 0x0200}); }

} // namespace CODE_BFB573_ns

int CODE_BFB573_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFB573_M0X0", 0xBFB573, CODE_BFB573_ns::body); }
