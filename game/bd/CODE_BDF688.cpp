// Writes A to the y word of the current sprite's placement entry (bank $BD;
// the bus drops the store into cartridge ROM).
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F688  8B           PHB
//   $BD:F689  4B           PHK
//   $BD:F68A  AB           PLB
//   $BD:F68B  20 93 F6     JSR $F693
//   $BD:F68E  99 04 00     STA $0004,Y
//   $BD:F691  AB           PLB
//   $BD:F692  6B           RTL
#include "recomp_labels.h"

namespace CODE_BDF688_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x8B, 0x4B, 0xAB, 0x20}));
    kit_phb(cpu);  // PHB
    kit_phk(cpu);  // PHK
    kit_plb(cpu);  // PLB
    KIT_EFFECT_JSR(lbl::CODE_BDF693);  // JSR $F693
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x99, 0xAB, 0x6B}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0004), cpu->a);  // STA $0004,Y
    kit_plb(cpu);  // PLB
    KIT_RTL(kf_.entry_addr);  // RTL
}

} // namespace CODE_BDF688_ns

int CODE_BDF688_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF688_M0X0", 0xBDF688, CODE_BDF688_ns::body);
}
