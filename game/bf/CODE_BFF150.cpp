// Dormant state of the basic reptile grunt (Y = the slot): the hit test
// CODE_BFC6CD; a hit stores $FFFF in the link word $1375,Y and 0 in $11D5,X
// and jumps to the defeat set-up CODE_BFF10D. Without a hit it returns at
// once while bit 15 of the release word $14F9,X is clear; once released it
// stores $FFFF in $1375,Y and runs the level-placement handling CODE_BDF500
// every frame (the state word does not change), then RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"

namespace CODE_BFF150_ns {

using namespace wram;
using namespace wram::sprite_states;

KIT_EFFECT_BODY(dormant) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0xB0}));
    KIT_EFFECT_JSR(lbl::CODE_BFC6CD);
    if (kit_branch(cpu, at, cpu->flag_c)) {                                      // BCS: hit
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x99, 0xA6, 0x9E, 0x4C}));
        kit_lda16(cpu, 0xFFFF);                                                  // LDA #$FFFF
        kit_wr16(cpu, kit_abs_y(cpu, TypeParam1375), cpu->a);                   // STA $1375,Y
        kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));     // LDX $82
        kit_wr16(cpu, kit_abs_x(cpu, SpriteXRateIndex), 0);                      // STZ $11D5,X
        KIT_JMP(lbl::CODE_BFF10D, at);                                           // JMP to the defeat set-up
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam14F9)));         // LDA $14F9,X
    if (kit_branch(cpu, at, !cpu->flag_n)) {                                     // BPL: not released
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x99, 0x22, 0x6B}));
    kit_lda16(cpu, 0xFFFF);                                                      // LDA #$FFFF
    kit_wr16(cpu, kit_abs_y(cpu, TypeParam1375), cpu->a);                        // STA $1375,Y
    KIT_EFFECT_JSL(lbl::CODE_BDF500);
    KIT_RTL(at);
}

} // namespace CODE_BFF150_ns

int CODE_BFF150_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF150_M0X0", 0xBFF150, CODE_BFF150_ns::dormant);
}
