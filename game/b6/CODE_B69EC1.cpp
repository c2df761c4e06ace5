// Minecart in the air after a jump: the join, ground, track, frame,
// rider-frame and rider-position steps and the off-screen check; while the
// Y speed is negative the landing effects run with A = $FFFF, and carry
// clear (on the ground) gives state 3 and collision class 8 (also on a slot
// the off-screen check has freed). Far return.
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hitbox.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_B69EC1_ns {

using namespace wram;
using hitbox::CollisionClass;

KIT_EFFECT_BODY(after_jump) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x22}));
    KIT_JSR(lbl::CODE_B69F36, 0xB69EC1);
    KIT_JSR(lbl::CODE_B6A38F, 0xB69EC4);
    KIT_JSR(lbl::CODE_B6A249, 0xB69EC7);
    KIT_JSR(lbl::CODE_B6A2FC, 0xB69ECA);
    KIT_JSR(lbl::CODE_B6A0CB, 0xB69ECD);
    KIT_JSR(lbl::CODE_B6A01F, 0xB69ED0);
    KIT_JSL(lbl::CODE_BDF4BA, 0xB69ED3);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteYSpeed)));           // LDA $0EF1,X
    if (!cpu->flag_n) {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(0xB69EF0);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x20, 0xB0}));
    kit_lda16(cpu, 0xFFFF);                                                // LDA #$FFFF
    KIT_JSR(lbl::CODE_B6A523, 0xB69EDF);
    if (!cpu->flag_c) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D}));
        kit_lda16(cpu, 0x0003);                                            // LDA #3
        kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);                // STA $1029,X
        kit_lda16(cpu, 0x0008);                                            // LDA #8
        kit_wr16(cpu, kit_abs_x(cpu, CollisionClass), cpu->a);             // STA $11A1,X
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69EF0);
}

} // namespace CODE_B69EC1_ns

int CODE_B69EC1_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69EC1_M0X0", 0xB69EC1, CODE_B69EC1_ns::after_jump);
}
