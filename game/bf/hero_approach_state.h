// The body shared by the two target-speed hero states (CODE_BF9E2B, and
// CODE_BF9E47 with the contact strike CODE_BF9E66 after it): the reduced
// event check (events 1 and $20 end the frame), X acceleration index 2, the
// X speed toward its target plus the slope offset (CODE_BFB18C), the Y speed
// toward its target at index 2 (CODE_BFB1E5), and the motion step with
// terrain collision, hitbox and animation (CODE_BF8667).
//
// Described by its steps without block or call-site addresses: the states
// yield only at their entries, their calls push the kit's rule return
// addresses, and the cycles are those of the instructions the steps name.
//
// precision: effect
#pragma once

#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"

namespace hero_approach {

inline int approach_targets(RecompCpu* cpu, KitFrame& kf_, bool strike) {
    using namespace wram;
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BFA38F);                                      // JSR $A38F
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x90}));
    if (cpu->flag_c) {                                                     // BCC not taken: handled
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);                                                       // RTL
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, 0x0002);                                                // LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXRateIndex), cpu->a);               // STA $11D5,X
    KIT_EFFECT_JSL(lbl::CODE_BFB18C);                                      // JSL $BF:B18C
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0002);                                                // LDA #$0002
    KIT_EFFECT_JSR(lbl::CODE_BFB1E5);                                      // JSR $B1E5
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BF8667);                                      // JSL $BF:8667
    if (strike) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
        KIT_EFFECT_JSR(lbl::CODE_BF9E66);                                  // JSR $9E66
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                           // RTL
}

} // namespace hero_approach
