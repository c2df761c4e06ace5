// Minecart: the full track step until the cart is on the ground. $1631,X is
// pushed (and later pulled unused) around the ground, track, frame,
// ride-end, rider-position and rider-frame steps; when $1631,X is then 0 the
// state word goes one up (from what it is then: the ride-end step may have
// reset it to 1). Far return.
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_B69DF8_ns {

using namespace wram;

KIT_EFFECT_BODY(until_grounded) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x48, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteSurfaceDistance)));  // LDA $1631,X
    kit_pha16(cpu);                                                        // PHA
    KIT_JSR(lbl::CODE_B6A38F, 0xB69DFE);
    KIT_JSR(lbl::CODE_B6A249, 0xB69E01);
    KIT_JSR(lbl::CODE_B6A2FC, 0xB69E04);
    KIT_JSR(lbl::CODE_B69FF4, 0xB69E07);
    KIT_JSR(lbl::CODE_B6A01F, 0xB69E0A);
    KIT_JSR(lbl::CODE_B6A0CB, 0xB69E0D);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x68, 0xA6, 0xBD, 0xD0}));
    kit_pla16(cpu);                                                        // PLA
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteSurfaceDistance)));  // LDA $1631,X
    if (cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xFE}));
        kit_inc16(cpu, kit_abs_x(cpu, SpriteState));                       // INC $1029,X
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69E1B);
}

} // namespace CODE_B69DF8_ns

int CODE_B69DF8_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69DF8_M0X0", 0xB69DF8, CODE_B69DF8_ns::until_grounded);
}
