// Clears the current sprite's type word and placement index word (the store
// is made for extra slots too, as the console code does), then returns through
// the shared RTL.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F488  A6 82        LDX $82
//   $BD:F48A  9E 45 0D     STZ $0D45,X
//   $BD:F48D  9E FD 15     STZ $15FD,X
#include "recomp_labels.h"

namespace CODE_BDF488_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x9E}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x82)));  // LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D45), 0);  // STZ $0D45,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x15FD), 0);  // STZ $15FD,X
    KIT_JMP(lbl::CODE_BDF490, kf_.entry_addr);  // continues at $F490
}

} // namespace CODE_BDF488_ns

int CODE_BDF488_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF488_M0X0", 0xBDF488, CODE_BDF488_ns::body);
}
