// The leg mover's leg run: the leg-end test (CODE_BFF8A3) looks at the
// position before this frame's move; when the leg is complete the sub-state
// $1561 goes one higher and the shake counter $1491 is set to $0100. Every
// frame the sprite then moves by its speeds (Sprite_ApplyVelocity) and the
// y-offset walker (CODE_BFF814) adds the scripted offset, which leaves the
// data bank at $BF.
//
// Described by its steps without block addresses: it yields only at its
// entry, its calls push the kit's rule return addresses, and the cycles are
// those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_BFF88E_ns {

using namespace wram;
using namespace wram::sprite_states;

constexpr uint16_t ShakeCounter = TypeParam1491;

KIT_EFFECT_BODY(leg_run) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BFF8A3);                                      // JSR $F8A3
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x90}));
    if (cpu->flag_c) {                                                     // BCC
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xFE, 0xA9, 0x9D}));
        kit_inc16(cpu, kit_abs_x(cpu, SpriteSubState));                    // INC $1561,X
        kit_lda16(cpu, 0x0100);                                            // LDA #$0100
        kit_wr16(cpu, kit_abs_x(cpu, ShakeCounter), cpu->a);               // STA $1491,X
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::Sprite_ApplyVelocity);                             // JSR $B075
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BFF814);                                      // JSR $F814
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(at);                                                           // RTS
}

} // namespace CODE_BFF88E_ns

int CODE_BFF88E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF88E_M0X0", 0xBFF88E, CODE_BFF88E_ns::leg_run);
}
