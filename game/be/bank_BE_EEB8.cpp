// Script callback, remove the child once its $14C5 is 0 (the child is the
// slot in the spawner's $14F9,X): while it is not 0, RTL at once (the RTL at
// $BE:EEB7, before the entry). Then the spawner's $11A1,X and $109D,X = 0;
// with the spawner's slot pushed, CurrentSpriteSlot = the child for
// Sprite_Despawn (which does nothing on a free slot), then the spawner's
// slot again; sound effect 0 (Sound_QueueSFX_Alt_Far) and animation $01A7
// by a long jump into Anim_Start, which ends the calling script. The
// spawner's $14F9 keeps the old child slot.
//
// precision: effect
#include "callbacks_iv_steps.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_states.h"

namespace bank_BE_EEB8_ns {

using namespace callbacks_iv;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBC, 0xB9, 0xD0}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::sprite_states::TypeParam14F9)));  // LDY $14F9,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, wram::sprite_states::TypeParam14C5)));  // LDA $14C5,Y
    if (!cpu->flag_z) {                                                                        // BNE $EEB7
        kit_charge_branch(cpu, at);
        return done(cpu, kf_);
    }
    store_x(cpu, at, wram::hitbox::CollisionClass, 0);                  // STZ $11A1,X
    store_x(cpu, at, wram::SpriteFlagWord, 0);                          // STZ $109D,X
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xDA, 0x84, 0x22}));
    kit_phx16(cpu);                                                     // PHX
    kit_wr16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot), cpu->y);  // STY $82
    KIT_EFFECT_JSL(lbl::Sprite_Despawn);                                // JSL $BD:F476
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xFA, 0x86}));
    kit_plx16(cpu);                                                     // PLX
    kit_wr16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot), cpu->x);  // STX $82
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0000);                                             // LDA #$0000
    KIT_EFFECT_JSL(lbl::Sound_QueueSFX_Alt_Far);                        // JSL $BF:FAF6
    return jump<lbl::Anim_Start>(cpu, kf_, 0x01A7);                     // LDA #$01A7; JML
}

} // namespace bank_BE_EEB8_ns

int bank_BE_EEB8_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_EEB8_M0X0", 0xBEEEB8, bank_BE_EEB8_ns::body);
}
