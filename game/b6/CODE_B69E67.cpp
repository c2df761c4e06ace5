// Minecart, the end of the ride: the rolling step (CODE_B69E7E, $1631,X
// pushed and pulled around it) while the screen fades; once the low four
// bits of InidispShadow are 0 the level exit takes the frame over (JML
// Level_HandleExit at $B6:9E7A), else a far return.
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"

namespace CODE_B69E67_ns {

using namespace wram;

KIT_EFFECT_BODY(ride_end) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x48, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteSurfaceDistance)));  // LDA $1631,X
    kit_pha16(cpu);                                                        // PHA
    KIT_JSR(lbl::CODE_B69E7E, 0xB69E6D);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x68, 0xAD, 0x29, 0xF0}));
    kit_pla16(cpu);                                                        // PLA
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, InidispShadow)));            // LDA $051A
    kit_and16(cpu, 0x000F);                                                // AND #$0F
    if (!cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(0xB69E79);
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Level_HandleExit, 0xB69E7A);                              // JML Level_HandleExit
}

} // namespace CODE_B69E67_ns

int CODE_B69E67_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69E67_M0X0", 0xB69E67, CODE_B69E67_ns::ride_end);
}
