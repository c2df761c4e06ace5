// Diagonal velocity from the flip bits: state 0; X speed = $1375,X, negated
// when bit 14 of $0C69,X is set; Y speed = $1375,X, negated when bit 15 is
// set; then sound effect $57 while the window test (CODE_BDF7D0) finds the
// sprite inside the window around the camera.
//
// Kept as an effect body: its stated range $BE:DFD9-$E00D is 53 bytes, while
// its steps in the forms the bank's other listings use (BIT / BVC and BIT /
// BPL with EOR #$FFFF, INC A for the two signs, the window test and the
// sound) come to 47; the six bytes left over could sit in several places,
// so no stretch after the first store has a known address.
// gap: $BE:DFDC-$E00D covered by no block (6 of its 50 bytes unaccounted for)
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace bank_BE_DFD9_ns {

using namespace wram;
using namespace wram::sprite_states;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    anim_motion::clear(cpu, at, SpriteState);
    anim_family::load(cpu, at, TypeParam1375);
    if (anim_family::faces_left(cpu, at)) anim_family::negate(cpu, at);    // BIT $0C69,X; BVC
    else kit_charge_branch(cpu, at);
    anim_motion::store_a(cpu, at, SpriteXSpeed);
    anim_family::load(cpu, at, TypeParam1375);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x3C, 0x10}));
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteAttributes)));  // BIT $0C69,X; BPL
    if (cpu->flag_n) anim_family::negate(cpu, at);
    else kit_charge_branch(cpu, at);
    anim_motion::store_a(cpu, at, SpriteYSpeed);
    ANIM_FAMILY_JSL(lbl::CODE_BDF7D0);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB0}));
    if (cpu->flag_c) {                                                       // BCS: outside
        kit_charge_branch(cpu, at);
        return anim_switch::done(cpu, kf_);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0057);                                                  // LDA #$0057
    ANIM_FAMILY_JSL(lbl::Sound_QueueSFX_Far);
    return anim_switch::done(cpu, kf_);
}

} // namespace bank_BE_DFD9_ns

int bank_BE_DFD9_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_DFD9_M0X0", 0xBEDFD9, bank_BE_DFD9_ns::body);
}
