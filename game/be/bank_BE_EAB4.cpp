// Boss script callback: animation $01A0 starts (Anim_Start), then with X =
// CurrentSpriteSlot again: a sprite with a link word $1375,X takes
// sub-state 3 and its partner's animation rate ($1139 of the slot in
// SpritePartnerSlot, $0DED,X, in place of Anim_Start's $0100); one without
// takes sub-state 4. RTL.
//
// precision: effect
#include "callbacks_iv_steps.h"
#include "wram/animation.h"
#include "wram/shared.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace bank_BE_EAB4_ns {

using namespace callbacks_iv;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x01A0);                                                     // LDA #$01A0
    KIT_EFFECT_JSL(lbl::Anim_Start);                                            // JSL $BE:80AF
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot)));  // LDX $82
    load_x(cpu, at, wram::sprite_states::TypeParam1375);                        // LDA $1375,X
    branch(cpu, at, cpu->flag_z);                                               // BEQ: no link
    if (cpu->flag_z) {
        store_x(cpu, at, wram::SpriteSubStateWord, 0x0004);
        return done(cpu, kf_);
    }
    store_x(cpu, at, wram::SpriteSubStateWord, 0x0003);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBC, 0xB9, 0x9D}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpritePartnerSlot)));  // LDY $0DED,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, wram::AnimRate)));           // LDA $1139,Y
    kit_wr16(cpu, kit_abs_x(cpu, wram::AnimRate), cpu->a);                          // STA $1139,X
    return done(cpu, kf_);
}

} // namespace bank_BE_EAB4_ns

int bank_BE_EAB4_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_EAB4_M0X0", 0xBEEAB4, bank_BE_EAB4_ns::body);
}
