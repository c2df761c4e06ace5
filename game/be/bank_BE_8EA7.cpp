// Hero script callback, throw: hero state 0; when the hero carries a sprite
// (HeroLinkedSlot), that sprite gets event 8, X speed $1000 and X target
// speed $0380 toward its own facing (the complements plus one, $F000 and
// $FC80, when its own bit 14 of $0C69 is set), Y speed $FF00 and a cleared
// collision-flag word $12A5; then the hero's link words are cleared.
//
// precision: effect
#include "carry_release_steps.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"

namespace bank_BE_8EA7_ns {

using namespace callbacks_iv;

// LDA #v, negated (EOR #$FFFF; INC A) when the flip test chose it; STA base,X.
static void speed(RecompCpu* cpu, uint32_t at, uint16_t base, uint16_t v, bool flipped) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, v);
    if (flipped) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x49, 0x1A}));
        kit_eor16(cpu, 0xFFFF);
        kit_inc_a16(cpu);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, base), cpu->a);
}

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    if (carry_release::begin(cpu, at) != 0) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAA}));
        kit_tax16(cpu);                               // TAX: the carried sprite
        store_x(cpu, at, wram::SpriteEvent, 0x0008);  // event 8
        load_x(cpu, at, wram::SpriteAttributes);      // LDA $0C69,X
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x29, 0xF0}));
        kit_and16(cpu, 0x4000);                       // AND #$4000
        const bool flipped = !cpu->flag_z;
        if (!flipped) kit_charge_branch(cpu, at);     // BEQ: facing right
        speed(cpu, at, wram::SpriteXSpeed, 0x1000, flipped);
        speed(cpu, at, wram::SpriteXTargetSpeed, 0x0380, flipped);
        if (flipped) {                                // BRA to the common end
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x80}));
            kit_charge_branch(cpu, at);
        }
        store_x(cpu, at, wram::SpriteYSpeed, 0xFF00);
        store_x(cpu, at, wram::SpriteCollisionFlags, 0);
    }
    return carry_release::end(cpu, kf_);
}

} // namespace bank_BE_8EA7_ns

int bank_BE_8EA7_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_8EA7_M0X0", 0xBE8EA7, bank_BE_8EA7_ns::body);
}
