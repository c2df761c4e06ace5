// Millstone Toothrat, freed-slot test: when the window check has just freed
// the slot (type word $0D45 = 0) on to the no-position marker CODE_B6F4B9,
// else RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6F4A4_ns {

using namespace wram;

KIT_EFFECT_BODY(millstone_freed_test) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteType)));     // LDA $0D45,X
    if (cpu->flag_z) {                                                    // BEQ CODE_B6F4B9
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_B6F4B9, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                          // RTL
}

} // namespace CODE_B6F4A4_ns

int CODE_B6F4A4_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6F4A4_M0X0", 0xB6F4A4, CODE_B6F4A4_ns::millstone_freed_test);
}
