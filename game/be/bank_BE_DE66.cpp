// Throw the held object: while the link word $1375,X names one, the holder
// lets go ($1375,X = 0; the object keeps its link back) and the object
// gets $13E9 = $0030, $145D = $0020, event 8, X speed $0600 and X target
// speed $1491,X (both negated when the holder faces toward smaller x),
// Y speed $FF00 and collision flags 0; sound effect $5C.
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace bank_BE_DE66_ns {

using namespace wram;
using namespace wram::sprite_states;

// LDA #value; STA base,Y.
static void store_y(RecompCpu* cpu, uint32_t at, uint16_t base, uint16_t value) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x99}));
    kit_lda16(cpu, value);
    kit_wr16(cpu, kit_abs_y(cpu, base), cpu->a);
}

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam1375)));  // LDA $1375,X; BNE
    if (cpu->flag_z) return anim_switch::done(cpu, kf_);
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA8, 0x9E}));
    kit_tay16(cpu);                                                        // TAY
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam1375), 0);                       // STZ $1375,X
    store_y(cpu, at, TypeParam13E9, 0x0030);
    store_y(cpu, at, TypeParam145D, 0x0020);
    store_y(cpu, at, SpriteEvent, 0x0008);
    const bool left = anim_family::faces_left(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0600);                                                // LDA #$0600
    if (left) anim_family::negate(cpu, at);
    else kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x99}));
    kit_wr16(cpu, kit_abs_y(cpu, SpriteXSpeed), cpu->a);                   // STA $0E89,Y
    anim_family::load(cpu, at, TypeParam1491);
    if (left) anim_family::negate(cpu, at);
    else kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x99}));
    kit_wr16(cpu, kit_abs_y(cpu, SpriteXTargetSpeed), cpu->a);             // STA $0F25,Y
    store_y(cpu, at, SpriteYSpeed, 0xFF00);
    store_y(cpu, at, SpriteCollisionFlags, 0x0000);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x005C);                                                // LDA #$005C
    ANIM_FAMILY_JSL(lbl::Sound_QueueSFX_Far);
    return anim_switch::done(cpu, kf_);
}

} // namespace bank_BE_DE66_ns

int bank_BE_DE66_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_DE66_M0X0", 0xBEDE66, bank_BE_DE66_ns::body);
}
