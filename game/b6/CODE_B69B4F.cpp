// Barrel-throwing ape, state 0 (waiting): the hit test first (a hit goes to
// the hit reaction CODE_B69B91 and leaves the countdown alone), then the
// countdown $14C5: once negative the throw starts (CODE_B69B65), else the
// animation and contact step (CODE_B69B5C, which follows it).
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its call pushes the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_states.h"

namespace CODE_B69B4F_ns {

using namespace wram;
using sprite_states::TypeParam14C5;

KIT_EFFECT_BODY(ape_waiting) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BFC6C9);                                    // JSL CODE_BFC6C9
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB0}));
    if (cpu->flag_c) {                                                   // BCS CODE_B69B91
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_B69B91, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x30}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot))); // LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, TypeParam14C5));                       // DEC $14C5,X
    if (cpu->flag_n) {                                                   // BMI CODE_B69B65
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_B69B65, at);
    }
    KIT_JMP(lbl::CODE_B69B5C, at);                                       // falls into CODE_B69B5C
}

} // namespace CODE_B69B4F_ns

int CODE_B69B4F_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69B4F_M0X0", 0xB69B4F, CODE_B69B4F_ns::ape_waiting);
}
