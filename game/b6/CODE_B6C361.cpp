// Knock check of the oil fire: Y = the drum's slot from the link $1375,X.
// The drum's hit-event word $1595,Y holding $0020 knocks it: event, class
// $11A1,Y cleared, state 1, vertical speed $0600, display word $00F4; the
// fire frees its own slot (Sprite_Despawn) and returns the carry set. Any
// other value (0 included) is left as it is and the carry is clear.
//
// Described by its steps without block addresses: it yields only at its
// entry; its call pushes the return address of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "small_objects_ii_steps.h"
#include "wram/hitbox.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_B6C361_ns {

using namespace wram;
using namespace wram::sprite_states;

KIT_EFFECT_BODY(knock) {
    const uint32_t at = kf_.entry_addr;
    small_objects_ii::load_slot(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBC, 0xB9, 0xF0}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam1375)));      // LDY $1375,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteEvent)));        // LDA $1595,Y
    bool knocked = false;
    if (!kit_branch(cpu, at, cpu->flag_z)) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
        kit_cmp16(cpu, 0x0020);                                               // CMP #$0020
        knocked = !kit_branch(cpu, at, !cpu->flag_z);
    }
    if (!knocked) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x60}));
        kit_clc(cpu);
        KIT_RTS(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x99, 0x99, 0xA9, 0x99, 0xA9, 0x99, 0xA9, 0x99, 0x22}));
    kit_lda16(cpu, 0x0000);                                                   // LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, SpriteEvent), cpu->a);                       // STA $1595,Y
    kit_wr16(cpu, kit_abs_y(cpu, hitbox::CollisionClass), cpu->a);            // STA $11A1,Y
    kit_lda16(cpu, 0x0001);
    kit_wr16(cpu, kit_abs_y(cpu, SpriteState), cpu->a);                       // STA $1029,Y
    kit_lda16(cpu, 0x0600);
    kit_wr16(cpu, kit_abs_y(cpu, SpriteYSpeed), cpu->a);                      // STA $0EF1,Y
    kit_lda16(cpu, 0x00F4);
    kit_wr16(cpu, kit_abs_y(cpu, SpriteSlideWord), cpu->a);                   // STA $0B8D,Y (display word)
    KIT_EFFECT_JSL(lbl::Sprite_Despawn);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);
    KIT_RTS(at);
}

} // namespace CODE_B6C361_ns

int CODE_B6C361_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C361_M0X0", 0xB6C361, CODE_B6C361_ns::knock);
}
