// Fuel can (type $5C): its box (Sprite_ComputeHitbox, JSL from $B6:B054)
// against the active hero with mask $41 (CODE_BBA574, from $B6:B05B).
// Without contact the off-screen check with the wide window ends the frame
// (JML CODE_BDF4EE at $B6:B061). On contact FuelCounter gains the can's
// amount $1375,X, saturating at $A000 (also when the sum carries out of 16
// bits), sound $31 is queued (Sound_QueueSFX_Alt2_Far, from $B6:B07E) and
// the can despawns (Sprite_Despawn, from $B6:B082); far return.
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/line_platform.h"
#include "wram/shared.h"

namespace CODE_B6B054_ns {

using namespace wram;
using namespace wram::line_platform;

KIT_EFFECT_BODY(fuel_can) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xB6B054);                          // JSL Sprite_ComputeHitbox
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0041);                                                // LDA #$0041
    KIT_JSL(lbl::CODE_BBA574, 0xB6B05B);                                   // JSL CODE_BBA574
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB0}));
    if (!cpu->flag_c) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x5C}));
        KIT_JML(lbl::CODE_BDF4EE, 0xB6B061);                               // JML CODE_BDF4EE
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x18, 0x6D, 0xB0, 0xC9, 0x90}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, CanAmount)));              // LDA $1375,X
    kit_clc(cpu);                                                          // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, FuelCounter)));              // ADC $1E1B
    bool full = cpu->flag_c;                                               // BCS full
    if (!full) {
        kit_cmp16(cpu, 0xA000);                                            // CMP #$A000
        full = cpu->flag_c;                                                // BCC keep
    }
    if (full) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9}));
        kit_lda16(cpu, 0xA000);                                            // LDA #$A000
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x8D, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, FuelCounter), cpu->a);                      // STA $1E1B
    kit_lda16(cpu, 0x0031);                                                // LDA #$0031
    KIT_JSL(lbl::Sound_QueueSFX_Alt2_Far, 0xB6B07E);                       // JSL Sound_QueueSFX_Alt2_Far
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_Despawn, 0xB6B082);                                // JSL Sprite_Despawn
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6B086);
}

} // namespace CODE_B6B054_ns

int CODE_B6B054_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6B054_M0X0", 0xB6B054, CODE_B6B054_ns::fuel_can);
}
