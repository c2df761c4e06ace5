// Waits while the mark (bit 15 of the link word $1375,X) is set: held
// (CODE_BE811B) while it is, the script goes on from Y (CODE_BE84D7) once
// it is clear. Through the long call the hold does not wait: the command
// steps on after it.
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/sprite_states.h"

namespace bank_BE_EAA9_ns {

using namespace wram::sprite_states;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x3C, 0x30}));
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam1375)));  // BIT $1375,X; BMI
    if (cpu->flag_n) {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
        KIT_JMP(lbl::CODE_BE811B, at);                                     // $BE:EAB1: hold
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BE84D7, at);                                         // continue
}

} // namespace bank_BE_EAA9_ns

int bank_BE_EAA9_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_EAA9_M0X0", 0xBEEAA9, bank_BE_EAA9_ns::body);
}
