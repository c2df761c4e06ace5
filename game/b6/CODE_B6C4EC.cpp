// The breakable wall standing: without a hit ($1595,X = 0) the narrow
// off-screen check and RTL. Any non-zero hit: class, event cleared, state 7,
// display word $00EC, frame and pose cleared, the slot's VRAM block
// (CODE_BDF388) and one palette reference (CODE_BDF2D6) given back, then the
// break effects CODE_B6C661; RTL without an off-screen check. The slot stays
// allocated.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "small_objects_ii_steps.h"
#include "wram/hitbox.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

namespace CODE_B6C4EC_ns {

using namespace wram;

KIT_EFFECT_BODY(standing) {
    const uint32_t at = kf_.entry_addr;
    small_objects_ii::load_slot(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteEvent)));        // LDA $1595,X
    if (!kit_branch(cpu, at, !cpu->flag_z)) {                                 // BNE: hit
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22, 0x6B}));
        KIT_EFFECT_JSL(lbl::CODE_BDF4DF);
        KIT_RTL(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0xA9, 0x9D, 0xA9, 0x9D, 0x9E, 0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, hitbox::CollisionClass), 0);                // STZ $11A1,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteEvent), 0);                            // STZ $1595,X
    kit_lda16(cpu, 0x0007);                                                   // LDA #$0007
    kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);                       // STA $1029,X
    kit_lda16(cpu, 0x00EC);                                                   // LDA #$00EC
    kit_wr16(cpu, kit_abs_x(cpu, SpriteSlideWord), cpu->a);                   // STA $0B8D,X (display word)
    kit_wr16(cpu, kit_abs_x(cpu, SpriteFrame), 0);                            // STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, sprite_slots::Pose), 0);                     // STZ $0AE5,X
    small_objects_ii::load_slot(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22, 0xBD, 0x22, 0x20, 0x6B}));
    KIT_EFFECT_JSL(lbl::CODE_BDF388);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteAttributes)));   // LDA $0C69,X
    KIT_EFFECT_JSL(lbl::CODE_BDF2D6);
    KIT_EFFECT_JSR(lbl::CODE_B6C661);
    KIT_RTL(at);
}

} // namespace CODE_B6C4EC_ns

int CODE_B6C4EC_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C4EC_M0X0", 0xB6C4EC, CODE_B6C4EC_ns::standing);
}
