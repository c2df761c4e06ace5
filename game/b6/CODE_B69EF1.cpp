// Minecart running on the track: $1631,X kept on the stack over the ground,
// rolling-sound, track and frame steps, then handed in A to the landing and
// rolling effects (CODE_B6A523, carry not used). The state is not changed.
// Far return.
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"

namespace CODE_B69EF1_ns {

using namespace wram;

KIT_EFFECT_BODY(on_track) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x48, 0x20, 0x20, 0x20, 0x20, 0x68, 0x20, 0x6B}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteSurfaceDistance)));  // LDA $1631,X
    kit_pha16(cpu);                                                        // PHA
    KIT_JSR(lbl::CODE_B6A38F, 0xB69EF7);
    KIT_JSR(lbl::CODE_B69F08, 0xB69EFA);
    KIT_JSR(lbl::CODE_B6A249, 0xB69EFD);
    KIT_JSR(lbl::CODE_B6A2FC, 0xB69F00);
    kit_pla16(cpu);                                                        // PLA
    KIT_JSR(lbl::CODE_B6A523, 0xB69F04);
    KIT_RTL(0xB69F07);
}

} // namespace CODE_B69EF1_ns

int CODE_B69EF1_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69EF1_M0X0", 0xB69EF1, CODE_B69EF1_ns::on_track);
}
