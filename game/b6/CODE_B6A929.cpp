// Fish in the house picture (type $3F), the whole behaviour: the shared
// movement routine numbered by $152D of the slot runs through
// Player_CallStateRoutine_Far, the animation advances, and the window test
// CODE_BDF445 releases the sprite once it is outside the view. No result
// of the callees is looked at.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6A929_ns {

using namespace wram;

KIT_EFFECT_BODY(fish_picture) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteSubStateWord))); // LDA $152D,X
    KIT_EFFECT_JSL(lbl::Player_CallStateRoutine_Far);                     // JSL Player_CallStateRoutine_Far
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);                                    // JSL Anim_Advance
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BDF445);                                     // JSL CODE_BDF445
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                          // RTL
}

} // namespace CODE_B6A929_ns

int CODE_B6A929_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6A929_M0X0", 0xB6A929, CODE_B6A929_ns::fish_picture);
}
