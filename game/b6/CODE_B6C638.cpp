// A hidden breakable wall section waiting for its hit: without one
// ($1595,X = 0) the narrow off-screen check and RTL. Any non-zero hit: class
// and event cleared, state 4, display word $00C0, the break animation $0157
// (Anim_Start) and the break effects CODE_B6C661; RTL without an off-screen
// check.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "small_objects_ii_steps.h"
#include "wram/hitbox.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_tables.h"

namespace CODE_B6C638_ns {

using namespace wram;

KIT_EFFECT_BODY(wait_hit) {
    const uint32_t at = kf_.entry_addr;
    small_objects_ii::load_slot(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteEvent)));        // LDA $1595,X
    if (!kit_branch(cpu, at, !cpu->flag_z)) {                                 // BNE: hit
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22, 0x6B}));
        KIT_EFFECT_JSL(lbl::CODE_BDF4DF);
        KIT_RTL(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x22, 0x20, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, hitbox::CollisionClass), 0);                // STZ $11A1,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteEvent), 0);                            // STZ $1595,X
    kit_lda16(cpu, 0x0004);                                                   // LDA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);                       // STA $1029,X
    kit_lda16(cpu, 0x00C0);                                                   // LDA #$00C0
    kit_wr16(cpu, kit_abs_x(cpu, SpriteSlideWord), cpu->a);                   // STA $0B8D,X (display word)
    kit_lda16(cpu, 0x0157);                                                   // LDA #$0157
    KIT_EFFECT_JSL(lbl::Anim_Start);
    KIT_EFFECT_JSR(lbl::CODE_B6C661);
    KIT_RTL(at);
}

} // namespace CODE_B6C638_ns

int CODE_B6C638_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C638_M0X0", 0xB6C638, CODE_B6C638_ns::wait_hit);
}
