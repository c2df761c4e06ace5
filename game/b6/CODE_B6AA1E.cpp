// Octopus (type $57), type body: the contact test against the active hero
// (CODE_BFC6EE, its carry not looked at), then X = 2 x the state word
// $1029 of CurrentSpriteSlot and a jump through the state table
// at $B6:AA2E on the sprite pass's long-call frame: waiting, following the
// path, path finished. A table word that names none of the three (a state
// of 3 or more reads past the table) goes to the interpreter at $B6:word.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its call pushes the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6AA1E_ns {

using namespace wram;

KIT_EFFECT_BODY(octopus_dispatch) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDX $82
    KIT_EFFECT_JSL(lbl::CODE_BFC6EE);                                     // JSL CODE_BFC6EE
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteState)));    // LDA $1029,X
    kit_asl_a16(cpu);                                                     // ASL A
    kit_tax16(cpu);                                                       // TAX
    KIT_JMP_TABLE(0xB6AA1E, 0xAA2E, lbl::CODE_B6AA34, lbl::CODE_B6AA4F,
                  lbl::CODE_B6AA7C);                                      // JMP ($AA2E,X)
}

} // namespace CODE_B6AA1E_ns

int CODE_B6AA1E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6AA1E_M0X0", 0xB6AA1E, CODE_B6AA1E_ns::octopus_dispatch);
}
