// Held object: while the link word $1375,X is 0, spawns a sprite from the
// init script $B5:8DC5 (CODE_B5804C), links holder and object both ways,
// clears the object's $13E9 and $145D and queues sound effect $26. A
// failed spawn clears $1375 of the slot offset the spawn entry left in X
// ($001E when every slot was taken), not the holder's, and plays nothing.
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/shared.h"
#include "wram/sprite_states.h"

namespace bank_BE_DE36_ns {

using namespace wram;
using namespace wram::sprite_states;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam1375)));  // LDA $1375,X; BEQ
    if (!cpu->flag_z) return anim_switch::done(cpu, kf_);
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0}));
    kit_ldy16(cpu, 0x8DC5);                                                // LDY #$8DC5
    ANIM_FAMILY_JSL(lbl::CODE_B5804C);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x90}));
    if (cpu->flag_c) {                                                     // BCC taken on success
        anim_motion::clear(cpu, at, TypeParam1375);                        // STZ $1375,X (X as left)
        return anim_switch::done(cpu, kf_);
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0x98, 0x9D, 0x8A, 0x99, 0xA9, 0x99, 0x99}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDX $82
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, SpawnedSpriteSlot)));  // LDY $86
    kit_tya16(cpu);                                                        // TYA
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam1375), cpu->a);                  // STA $1375,X
    kit_txa16(cpu);                                                        // TXA
    kit_wr16(cpu, kit_abs_y(cpu, TypeParam1375), cpu->a);                  // STA $1375,Y
    kit_lda16(cpu, 0x0000);                                                // LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, TypeParam13E9), cpu->a);                  // STA $13E9,Y
    kit_wr16(cpu, kit_abs_y(cpu, TypeParam145D), cpu->a);                  // STA $145D,Y
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0026);                                                // LDA #$0026
    ANIM_FAMILY_JSL(lbl::Sound_QueueSFX_Far);
    return anim_switch::done(cpu, kf_);
}

} // namespace bank_BE_DE36_ns

int bank_BE_DE36_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_DE36_M0X0", 0xBEDE36, bank_BE_DE36_ns::body);
}
