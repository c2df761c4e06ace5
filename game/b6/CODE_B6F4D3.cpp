// Millstone Toothrat, generic state: the shared state routine numbered by
// $152D,Y moves it (Player_CallStateRoutine_Far), the animation advances,
// then a branch to the frame end CODE_B6F49D.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_tables.h"

namespace CODE_B6F4D3_ns {

using namespace wram;

KIT_EFFECT_BODY(millstone_generic) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteSubStateWord))); // LDA $152D,Y
    KIT_EFFECT_JSL(lbl::Player_CallStateRoutine_Far);                     // JSL Player_CallStateRoutine_Far
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);                                    // JSL Anim_Advance
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x80}));
    kit_charge_branch(cpu, at);
    KIT_JMP(lbl::CODE_B6F49D, at);                                        // BRA CODE_B6F49D
}

} // namespace CODE_B6F4D3_ns

int CODE_B6F4D3_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6F4D3_M0X0", 0xB6F4D3, CODE_B6F4D3_ns::millstone_generic);
}
