// Active state of the wasp (sprite type $19): the hit test CODE_BFC6CD
// first; a hit (1 or $20) gives the common defeat with animation $0114, so
// a wasp hit in a frame neither moves nor animates in it. Otherwise the
// generic movement routine named by $152D,X, one animation tick, the
// contact test CODE_BFC6F2 (its carry unused) and a long jump into the wide
// off-screen check CODE_BDF4EE.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "small_enemy_steps.h"

namespace CODE_BFE0DB_ns {

using namespace wram;

KIT_EFFECT_BODY(active) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0xB0}));
    KIT_EFFECT_JSR(lbl::CODE_BFC6CD);
    if (kit_branch(cpu, at, cpu->flag_c)) {                                      // BCS: the defeat
        small_enemy::defeat_stores(cpu, at, 0x0114);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x5C}));
        KIT_JML(lbl::Anim_Start, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x20, 0x22, 0x20, 0x5C}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));         // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteSubStateWord)));         // LDA $152D,X
    KIT_EFFECT_JSR(lbl::Player_CallStateRoutine);
    KIT_EFFECT_JSL(lbl::Anim_Advance);
    KIT_EFFECT_JSR(lbl::CODE_BFC6F2);
    KIT_JML(lbl::CODE_BDF4EE, at);
}

} // namespace CODE_BFE0DB_ns

int CODE_BFE0DB_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFE0DB_M0X0", 0xBFE0DB, CODE_BFE0DB_ns::active);
}
