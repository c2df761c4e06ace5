// Hitbox of the current sprite (CurrentSpriteSlot) from the numbered record in
// A: Y = $A428 + 8 x A (the carry of the third shift is added too), the owner
// slot into $B6, then the box body CODE_BBA4E5.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BB:A4C8  A6 82        LDX $82
//   $BB:A4CA  86 B6        STX $B6
//   $BB:A4CC  0A           ASL A
//   $BB:A4CD  0A           ASL A
//   $BB:A4CE  0A           ASL A
//   $BB:A4CF  69 28 A4     ADC #$A428
//   $BB:A4D2  A8           TAY
//   $BB:A4D3  80 10        BRA $A4E5
#include "recomp_labels.h"
#include "hitbox_steps.h"

namespace CODE_BBA4C8_ns {

KIT_EFFECT_BODY(body) {
    using namespace hitbox_steps;
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0x86, 0x0A, 0x0A, 0x0A, 0x69, 0xA8, 0x80}));
    kit_ldx16(cpu, rd_dp(cpu, kf_, 0x82));      // LDX $82
    kit_wr16(cpu, dp(cpu, kf_, 0xB6), cpu->x);  // STX $B6
    kit_asl_a16(cpu);                           // ASL A
    kit_asl_a16(cpu);                           // ASL A
    kit_asl_a16(cpu);                           // ASL A
    kit_adc16(cpu, 0xA428);                     // ADC #$A428
    kit_tay16(cpu);                             // TAY
    KIT_JMP(lbl::CODE_BBA4E5, kf_.entry_addr);  // BRA $A4E5
}

} // namespace CODE_BBA4C8_ns

int CODE_BBA4C8_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BBA4C8_M0X0", 0xBBA4C8, CODE_BBA4C8_ns::body);
}
