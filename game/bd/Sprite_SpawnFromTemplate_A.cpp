// Spawn into a slot among offsets 2 to 28 (Y = template pointer, kept): clears
// the slot's pose word and gives it the first free sprite VRAM block. Carry
// clear on success, set when no slot or no block is free.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F3F3  20 A2 F3     JSR $F3A2
//   $BD:F3F6  B0 08        BCS $F400
//   $BD:F3F8  9E E5 0A     STZ $0AE5,X
//   $BD:F3FB  5A           PHY
//   $BD:F3FC  20 46 F3     JSR $F346
//   $BD:F3FF  7A           PLY
//   $BD:F400  6B           RTL
#include "recomp_labels.h"

namespace Sprite_SpawnFromTemplate_A_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BDF3A2);  // JSR $F3A2
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xB0}));
    if (cpu->flag_c) {  // BCS $F400
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F400;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x9E, 0x5A, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);  // STZ $0AE5,X
    kit_phy16(cpu);  // PHY
    KIT_EFFECT_JSR(lbl::CODE_BDF346);  // JSR $F346
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x7A}));
    kit_ply16(cpu);  // PLY
l_F400:
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(kf_.entry_addr);  // RTL
}

} // namespace Sprite_SpawnFromTemplate_A_ns

int Sprite_SpawnFromTemplate_A_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "Sprite_SpawnFromTemplate_A_M0X0", 0xBDF3F3, Sprite_SpawnFromTemplate_A_ns::body);
}
