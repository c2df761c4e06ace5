// Walking physics of the walking enemy with knock-back (Y = the slot, as
// the main left it): when the previous frame's terrain step met a wall (bit
// 1 of $12A5,Y) the walking speed $145D is negated and becomes the target X
// speed $0F25; then the gravity step, the X speed towards the target at
// rate index 1, the ageing of the collision flags and the terrain step;
// X = CurrentSpriteSlot; RTS.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_BFF0BA_ns {

using namespace wram;

KIT_EFFECT_BODY(walking_physics) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteCollisionFlags)));  // LDA $12A5,Y
    kit_and16(cpu, 0x0002);                                                      // AND #$0002
    if (!kit_branch(cpu, at, cpu->flag_z)) {                                     // BEQ: no wall
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x49, 0x1A, 0x99, 0x99}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteWorkWord)));    // LDA $145D,Y
        kit_eor16(cpu, 0xFFFF);                                                  // EOR #$FFFF
        kit_inc_a16(cpu);                                                        // INC A
        kit_wr16(cpu, kit_abs_y(cpu, SpriteWorkWord), cpu->a);                   // STA $145D,Y
        kit_wr16(cpu, kit_abs_y(cpu, SpriteXTargetSpeed), cpu->a);               // STA $0F25,Y
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0xA9, 0x20, 0x20, 0x20, 0xA6, 0x60}));
    KIT_EFFECT_JSR(lbl::CODE_BFB12B);
    kit_lda16(cpu, 0x0001);                                                      // LDA #$0001
    KIT_EFFECT_JSR(lbl::CODE_BFB21F);
    KIT_EFFECT_JSR(lbl::Sprite_CycleCollisionFlags);
    KIT_EFFECT_JSR(lbl::Sprite_TerrainCollisionB);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));         // LDX $82
    KIT_RTS(at);
}

} // namespace CODE_BFF0BA_ns

int CODE_BFF0BA_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF0BA_M0X0", 0xBFF0BA, CODE_BFF0BA_ns::walking_physics);
}
