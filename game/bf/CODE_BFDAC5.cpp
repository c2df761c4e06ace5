// Nut state 2, straight flight: a non-zero event word despawns it;
// otherwise it moves by its speeds (no gravity, no terrain) and ends in the
// shared tail CODE_BFDA31 (contact, animation, off-screen check).
//
// Described by its steps without call-site addresses: it yields only at its
// entry, and its calls push the kit's rule return addresses.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BFDAC5_ns {

KIT_EFFECT_BODY(straight) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BFDAB7);                   // JSR $DAB7
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, at, cpu->flag_c)) KIT_JMP(lbl::CODE_BFDA85, at); // BCS $DA85
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::Sprite_ApplyVelocity);          // JSR $B075
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFDA31, at);                      // JMP $DA31
}

} // namespace CODE_BFDAC5_ns

int CODE_BFDAC5_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFDAC5_M0X0", 0xBFDAC5, CODE_BFDAC5_ns::straight);
}
