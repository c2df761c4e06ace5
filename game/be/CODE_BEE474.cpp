// The lives display back to its slide-in: the lives value shown $0577 one
// lower (no lower bound: 0 becomes $FFFF), slide word $0B8D,X = $0760,
// state 0, then animation $0189 by a tail jump.
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/effects_records.h"
#include "wram/sprite_tables.h"

namespace CODE_BEE474_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xCE}));
    kit_dec16(cpu, kit_abs(cpu, LivesShown));             // DEC $0577
    anim_motion::store(cpu, at, SpriteSlideWord, 0x0760);
    anim_motion::clear(cpu, at, SpriteState);
    return anim_family::start(cpu, kf_, 0x0189);
}

} // namespace CODE_BEE474_ns

int CODE_BEE474_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEE474_M0X0", 0xBEE474, CODE_BEE474_ns::body);
}
