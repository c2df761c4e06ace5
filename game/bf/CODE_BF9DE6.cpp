// Walk-off hero state during a fade-out: the Y speed is held at 0, the hero
// moves without terrain collision (CODE_BF8576) and animates with its state
// word kept (CODE_BE80D2); once the brightness bits of InidispShadow are 0
// it jumps to Level_HandleExit, whose RTL ends the state. Entered by the
// hero state dispatcher's tail jump.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name (the brightness test
// a BEQ over an RTL).
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"

namespace CODE_BF9DE6_ns {

using namespace wram;

KIT_EFFECT_BODY(walk_off) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYSpeed), 0);                       // STZ $0EF1,X
    KIT_EFFECT_JSL(lbl::CODE_BF8576);                                     // JSL $BF:8576
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BE80D2);                                     // JSL $BE:80D2
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, InidispShadow)));           // LDA $051A
    kit_and16(cpu, 0x000F);                                               // AND #$000F
    if (!cpu->flag_z) {                                                   // BEQ not taken: still fading
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);                                                      // RTL
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Level_HandleExit, at);                                   // JML $B8:8383
}

} // namespace CODE_BF9DE6_ns

int CODE_BF9DE6_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BF9DE6_M0X0", 0xBF9DE6, CODE_BF9DE6_ns::walk_off);
}
