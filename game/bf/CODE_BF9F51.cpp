// Exit-wait hero state: holds the hero's Y speed at 0 (nothing moves it) and
// leaves the level through CODE_BF9288 once the brightness bits of
// InidispShadow are 0 (Level_HandleExit returns to CODE_BF9288, which returns
// here). Entered by the hero state dispatcher's tail jump; its RTL returns
// into the sprite pass.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name (LDX dp, STZ abs,X,
// JSR, RTL).
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"

namespace CODE_BF9F51_ns {

KIT_EFFECT_BODY(exit_wait) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteYSpeed), 0);                       // STZ $0EF1,X
    KIT_EFFECT_JSR(lbl::CODE_BF9288);                                           // JSR $9288
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                                // RTL
}

} // namespace CODE_BF9F51_ns

int CODE_BF9F51_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BF9F51_M0X0", 0xBF9F51, CODE_BF9F51_ns::exit_wait);
}
