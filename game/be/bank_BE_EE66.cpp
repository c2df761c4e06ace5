// Script callback, spawn and link a child: CODE_BF8148 makes room (it may
// despawn the least important sprite), CODE_B5804C creates the child from
// the init script $B5:FC93; then, without looking at the spawn's carry,
// the spawner's $14F9,X = SpawnedSpriteSlot, the child's partner word
// $0DED = the spawner's, the spawner's collision class $11A1,X = 3 and flag
// word $109D,X = 2, and sound effect $17 (Sound_QueueSFX_Alt_Far). RTL.
//
// A failed spawn links whatever SpawnedSpriteSlot holds (0 when no slot
// was free, a free slot when no graphics block was), as the console does.
//
// precision: effect
#include "callbacks_iv_steps.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace bank_BE_EE66_ns {

using namespace callbacks_iv;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BF8148);                                               // JSL $BF:8148
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0xFC93);                                                         // LDY #$FC93
    KIT_EFFECT_JSL(lbl::CODE_B5804C);                                               // JSL $B5:804C
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xA6, 0x9D, 0xA8, 0xBD, 0x99}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::SpawnedSpriteSlot)));      // LDA $86
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot)));      // LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, wram::sprite_states::TypeParam14F9), cpu->a);      // STA $14F9,X
    kit_tay16(cpu);                                                                 // TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpritePartnerSlot)));  // LDA $0DED,X
    kit_wr16(cpu, kit_abs_y(cpu, wram::SpritePartnerSlot), cpu->a);                 // STA $0DED,Y
    store_x(cpu, at, wram::hitbox::CollisionClass, 0x0003);                         // $11A1,X = 3
    store_x(cpu, at, wram::SpriteFlagWord, 0x0002);                                 // $109D,X = 2
    return call_and_return<lbl::Sound_QueueSFX_Alt_Far>(cpu, kf_, 0x0017);          // sound $17; RTL
}

} // namespace bank_BE_EE66_ns

int bank_BE_EE66_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_EE66_M0X0", 0xBEEE66, bank_BE_EE66_ns::body);
}
