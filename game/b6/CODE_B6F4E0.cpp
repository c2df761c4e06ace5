// Millstone Toothrat, waiting: the animation advances (X = the slot), then
// the trigger test CODE_B6F54F; when it fires the state word rises and the
// path speed word $13E9 is cleared (so the first path step reads the path
// at once); the frame ends in CODE_B6F49D either way.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_B6F4E0_ns {

using namespace wram;
using sprite_states::TypeParam13E9;

KIT_EFFECT_BODY(millstone_waiting) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);                                    // JSL Anim_Advance
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_B6F54F);                                     // JSR CODE_B6F54F
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x90}));
    if (cpu->flag_c) {                                                    // BCC end
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xFE, 0x9E}));
        kit_inc16(cpu, kit_abs_x(cpu, SpriteState));                      // INC $1029,X
        kit_wr16(cpu, kit_abs_x(cpu, TypeParam13E9), 0);                  // STZ $13E9,X
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_B6F49D, at);                                        // JMP CODE_B6F49D
}

} // namespace CODE_B6F4E0_ns

int CODE_B6F4E0_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6F4E0_M0X0", 0xB6F4E0, CODE_B6F4E0_ns::millstone_waiting);
}
