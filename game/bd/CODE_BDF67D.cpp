// Writes A to the x word of the current sprite's placement entry (bank $BD;
// the bus drops the store into cartridge ROM).
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F67D  8B           PHB
//   $BD:F67E  4B           PHK
//   $BD:F67F  AB           PLB
//   $BD:F680  20 93 F6     JSR $F693
//   $BD:F683  99 02 00     STA $0002,Y
//   $BD:F686  AB           PLB
//   $BD:F687  6B           RTL
#include "recomp_labels.h"

namespace CODE_BDF67D_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x8B, 0x4B, 0xAB, 0x20}));
    kit_phb(cpu);  // PHB
    kit_phk(cpu);  // PHK
    kit_plb(cpu);  // PLB
    KIT_EFFECT_JSR(lbl::CODE_BDF693);  // JSR $F693
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x99, 0xAB, 0x6B}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);  // STA $0002,Y
    kit_plb(cpu);  // PLB
    KIT_RTL(kf_.entry_addr);  // RTL
}

} // namespace CODE_BDF67D_ns

int CODE_BDF67D_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF67D_M0X0", 0xBDF67D, CODE_BDF67D_ns::body);
}
