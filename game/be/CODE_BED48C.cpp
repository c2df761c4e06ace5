// Letters companion: unless the sprite linked in $1491,X has type $2B (a
// link of 0 reads the type word of slot offset 0), spawns a sprite from the
// init script $B5:8ABB (CODE_B5802F), links the two both ways ($1375 of
// the new slot, $1491,X) and, when the new slot lies below the spawner's,
// lowers the new sprite's animation timer by $0100. A failed spawn links
// nothing.
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/animation.h"
#include "wram/shared.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_BED48C_ns {

using namespace wram;
using namespace wram::sprite_states;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBC, 0xB9, 0xC9, 0xF0}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam1491)));  // LDY $1491,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteType)));     // LDA $0D45,Y
    kit_cmp16(cpu, 0x002B);                                                // CMP #$002B; BEQ
    if (cpu->flag_z) {
        kit_charge_branch(cpu, at);
        return anim_switch::done(cpu, kf_);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0}));
    kit_ldy16(cpu, 0x8ABB);                                                // LDY #$8ABB
    ANIM_FAMILY_JSL(lbl::CODE_B5802F);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB0}));
    if (cpu->flag_c) {                                                     // BCS: no companion
        kit_charge_branch(cpu, at);
        return anim_switch::done(cpu, kf_);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA4, 0xA5, 0x99, 0xA6, 0x98, 0x9D}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, SpawnedSpriteSlot)));  // LDY $86
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDA $82
    kit_wr16(cpu, kit_abs_y(cpu, TypeParam1375), cpu->a);                  // STA $1375,Y
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDX $82
    kit_tya16(cpu);                                                        // TYA
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam1491), cpu->a);                  // STA $1491,X
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE5, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDA $82
    kit_sec(cpu);
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, SpawnedSpriteSlot)));  // SBC $86; BMI
    if (cpu->flag_n) {
        kit_charge_branch(cpu, at);
        return anim_switch::done(cpu, kf_);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x38, 0xE9, 0x99}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, AnimTimer)));      // LDA $1105,Y
    kit_sec(cpu);
    kit_sbc16(cpu, 0x0100);                                                // SBC #$0100
    kit_wr16(cpu, kit_abs_y(cpu, AnimTimer), cpu->a);                      // STA $1105,Y
    return anim_switch::done(cpu, kf_);
}

} // namespace CODE_BED48C_ns

int CODE_BED48C_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BED48C_M0X0", 0xBED48C, CODE_BED48C_ns::body);
}
