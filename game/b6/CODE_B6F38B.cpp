// Entrance-triggered hero launcher, launch and continue: the active hero is
// launched from this object (CODE_B6F3F7); the object keeps its slot, its
// state word rises and its animation $0157 starts.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6F38B_ns {

using namespace wram;

KIT_EFFECT_BODY(launcher_launch_and_continue) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_B6F3F7);                                     // JSR CODE_B6F3F7
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xFE, 0xA9, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDX $82
    kit_inc16(cpu, kit_abs_x(cpu, SpriteState));                          // INC $1029,X
    kit_lda16(cpu, 0x0157);                                               // LDA #$0157
    KIT_EFFECT_JSL(lbl::Anim_Start);                                      // JSL Anim_Start
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                          // RTL
}

} // namespace CODE_B6F38B_ns

int CODE_B6F38B_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6F38B_M0X0", 0xB6F38B, CODE_B6F38B_ns::launcher_launch_and_continue);
}
