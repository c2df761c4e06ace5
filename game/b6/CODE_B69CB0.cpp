// Minecart with its riders aboard: the other hero may join, the distance
// above the ground $1631,X is kept on the stack over the ground, rolling
// sound, track, frame, ride-end, rider-position, rider-frame and button
// steps, then handed in A to the landing effects (CODE_B6A523, carry not
// used). Far return.
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"

namespace CODE_B69CB0_ns {

using namespace wram;

KIT_EFFECT_BODY(riding) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B69F36, 0xB69CB0);                                   // JSR CODE_B69F36
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x48, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20,
                                                0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteSurfaceDistance)));  // LDA $1631,X
    kit_pha16(cpu);                                                        // PHA
    KIT_JSR(lbl::CODE_B6A38F, 0xB69CB9);
    KIT_JSR(lbl::CODE_B69F08, 0xB69CBC);
    KIT_JSR(lbl::CODE_B6A249, 0xB69CBF);
    KIT_JSR(lbl::CODE_B6A2FC, 0xB69CC2);
    KIT_JSR(lbl::CODE_B69FF4, 0xB69CC5);
    KIT_JSR(lbl::CODE_B6A01F, 0xB69CC8);
    KIT_JSR(lbl::CODE_B6A0CB, 0xB69CCB);
    KIT_JSR(lbl::CODE_B6A1C9, 0xB69CCE);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x68, 0x20}));
    kit_pla16(cpu);                                                        // PLA
    KIT_JSR(lbl::CODE_B6A523, 0xB69CD2);                                   // JSR CODE_B6A523
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69CD5);
}

} // namespace CODE_B69CB0_ns

int CODE_B69CB0_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69CB0_M0X0", 0xB69CB0, CODE_B69CB0_ns::riding);
}
