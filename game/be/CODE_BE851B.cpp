// Continues the script (CODE_BE84D7) when $1631,X - 1 lies in $FFB8-$FFFF
// ($1631,X is 0 or -71..-1); holds it for this tick (CODE_BE811B) otherwise.
// Reached only by the address a script gives.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_physics.h"

namespace CODE_BE851B_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x3A, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpriteSurfaceDistance)));  // LDA $1631,X
    kit_dec_a16(cpu);                                                                    // DEC A
    if (!cpu->flag_n) {                                                                  // BPL: hold
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
        KIT_JMP(lbl::CODE_BE811B, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, 0xFFB8);                                                              // CMP #$FFB8
    if (cpu->flag_n) {                                                                   // BMI: hold
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
        KIT_JMP(lbl::CODE_BE811B, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BE84D7, at);                                                       // continue
}

} // namespace CODE_BE851B_ns

int CODE_BE851B_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE851B_M0X0", 0xBE851B, CODE_BE851B_ns::body);
}
