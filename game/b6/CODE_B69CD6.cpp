// Minecart, ready for a rider (second kind): while the active hero's state
// word is 46 (it rides a cart already) the cart is removed (JML
// Sprite_Despawn at $B6:9CE2); otherwise state 1 and the field reset, button
// action 1 (the cart jumps), collision class 8, rolling-sound id 0, and a
// far return without the riderless steps.
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hitbox.h"
#include "wram/minecart.h"
#include "wram/sprite_tables.h"

namespace CODE_B69CD6_ns {

using namespace wram;
using namespace wram::minecart;
using hitbox::CollisionClass;

KIT_EFFECT_BODY(ready_second_kind) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB69CD6);                     // JSL Player_GetIndexOffset_Far
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteState)));     // LDA $1029,Y
    kit_cmp16(cpu, kHeroRidesState);                                       // CMP #$2E
    if (cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x5C}));
        KIT_JML(lbl::Sprite_Despawn, 0xB69CE2);                            // JML Sprite_Despawn
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0001);                                                // LDA #1
    KIT_JSR(lbl::CODE_B69FA9, 0xB69CE9);                                   // JSR CODE_B69FA9
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D, 0x9E, 0x6B}));
    kit_lda16(cpu, 0x0001);                                                // LDA #1
    kit_wr16(cpu, kit_abs_x(cpu, ButtonAction), cpu->a);                   // STA $152D,X
    kit_lda16(cpu, 0x0008);                                                // LDA #8
    kit_wr16(cpu, kit_abs_x(cpu, CollisionClass), cpu->a);                 // STA $11A1,X
    kit_wr16(cpu, kit_abs_x(cpu, RollingSoundId), 0);                      // STZ $0DED,X
    KIT_RTL(0xB69CFB);
}

} // namespace CODE_B69CD6_ns

int CODE_B69CD6_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69CD6_M0X0", 0xB69CD6, CODE_B69CD6_ns::ready_second_kind);
}
