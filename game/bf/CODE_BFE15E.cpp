// Collision class of a waiting item cache (X = its slot), rewritten every
// waiting frame: a cache with parameter $1375 = 0 gets class 1 while the
// first hero is active (Player_GetIndexOffset_Far gives Y = 2) and its
// animation $10D1 is $67; otherwise D = $1B21 - y $0BC1,X decides: bit 15
// clear and D - 160 with bit 15 clear gives class 1 (found by searches whose
// mask has bit 0), anything else class 0. RTS.
//
// Described by its steps without block addresses: it yields only at its
// entry; its call pushes the return address of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_BFE15E_ns {

using namespace wram;

KIT_EFFECT_BODY(collision_class) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, sprite_states::TypeParam1375))); // LDA $1375,X
    bool found = false;
    if (!kit_branch(cpu, at, !cpu->flag_z)) {                                    // BNE: the height rule
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22, 0xC0, 0xD0}));
        KIT_EFFECT_JSL(lbl::Player_GetIndexOffset_Far);
        kit_cpy16(cpu, 0x0002);                                                  // CPY #$0002
        if (!kit_branch(cpu, at, !cpu->flag_z)) {                                // BNE: second hero
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xD0}));
            kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, AnimNumber)));    // LDA $10D1,Y
            kit_cmp16(cpu, 0x0067);                                              // CMP #$0067
            found = !kit_branch(cpu, at, !cpu->flag_z);                          // BNE: another animation
        }
    }
    if (!found) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xFD, 0x30, 0xC9, 0x30}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, HeroVerticalReference)));      // LDA $1B21
        kit_sec(cpu);                                                            // SEC
        kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteYPos)));        // SBC $0BC1,X
        bool low = kit_branch(cpu, at, cpu->flag_n);                             // BMI: below the reference
        if (!low) {
            kit_cmp16(cpu, 0x00A0);                                              // CMP #$00A0
            low = kit_branch(cpu, at, cpu->flag_n);                              // BMI: less than 160 above
        }
        if (low) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E, 0x60}));
            kit_wr16(cpu, kit_abs_x(cpu, hitbox::CollisionClass), 0);            // STZ $11A1,X
            KIT_RTS(at);
        }
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x60}));
    kit_lda16(cpu, 0x0001);                                                      // LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, hitbox::CollisionClass), cpu->a);               // STA $11A1,X
    KIT_RTS(at);
}

} // namespace CODE_BFE15E_ns

int CODE_BFE15E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFE15E_M0X0", 0xBFE15E, CODE_BFE15E_ns::collision_class);
}
