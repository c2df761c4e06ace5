// Boulderback's normal state (Y = the slot): the generic state routine
// numbered by $152D,Y, then the lights flag ($0200 of GameStateFlags). Off:
// one animation tick, the contact test with the active hero (CODE_BFC703,
// its carry unused) and the wide off-screen check. On: state 1, contact
// flags $109D,X cleared, collision class reduced to its bit 6, animation
// $0186 and the wide off-screen check, without the tick or the contact
// test. RTL in both cases (a despawn by the check does not stop it).
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "small_objects_ii_steps.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_tables.h"

namespace CODE_B6C242_ns {

using namespace wram;

KIT_EFFECT_BODY(normal) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteSubStateWord)));  // LDA $152D,Y
    KIT_EFFECT_JSL(lbl::Player_CallStateRoutine_Far);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, GameStateFlags)));               // LDA $0579
    kit_and16(cpu, 0x0200);                                                    // AND #$0200
    if (!kit_branch(cpu, at, !cpu->flag_z)) {                                  // BNE: lights on
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22, 0x22, 0x22, 0x6B}));
        KIT_EFFECT_JSL(lbl::Anim_Advance);
        KIT_EFFECT_JSL(lbl::CODE_BFC703);
        KIT_EFFECT_JSL(lbl::CODE_BDF4EE);
        KIT_RTL(at);
    }
    small_objects_ii::load_slot(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9E, 0xBD, 0x29, 0x9D, 0xA9, 0x22, 0x22, 0x6B}));
    kit_lda16(cpu, 0x0001);                                                    // LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);                        // STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteFlagWord), 0);                          // STZ $109D,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, hitbox::CollisionClass))); // LDA $11A1,X
    kit_and16(cpu, 0x0040);                                                    // AND #$0040
    kit_wr16(cpu, kit_abs_x(cpu, hitbox::CollisionClass), cpu->a);             // STA $11A1,X
    kit_lda16(cpu, 0x0186);                                                    // LDA #$0186
    KIT_EFFECT_JSL(lbl::Anim_Start);
    KIT_EFFECT_JSL(lbl::CODE_BDF4EE);
    KIT_RTL(at);
}

} // namespace CODE_B6C242_ns

int CODE_B6C242_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C242_M0X0", 0xB6C242, CODE_B6C242_ns::normal);
}
