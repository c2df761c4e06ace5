// Octopus, state 0 (waiting): one animation tick (X = the slot), then the
// trigger test CODE_B6AA85; when it fires the chase starts: state 1, the
// speed word $13E9 cleared (so the path step reads the path at once) and
// animation $0177. The wide off-screen check runs every frame of the
// state, the firing one included.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_B6AA34_ns {

using namespace wram;
using sprite_states::TypeParam13E9;

KIT_EFFECT_BODY(octopus_waiting) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);                                    // JSL Anim_Advance
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_B6AA85);                                     // JSR CODE_B6AA85
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x90}));
    if (cpu->flag_c) {                                                    // BCC check
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xFE, 0x9E, 0xA9, 0x22}));
        kit_inc16(cpu, kit_abs_x(cpu, SpriteState));                      // INC $1029,X (state 1)
        kit_wr16(cpu, kit_abs_x(cpu, TypeParam13E9), 0);                  // STZ $13E9,X
        kit_lda16(cpu, 0x0177);                                           // LDA #$0177
        KIT_EFFECT_JSL(lbl::Anim_Start);                                  // JSL Anim_Start
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BDF4EE);                                     // JSL CODE_BDF4EE
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                          // RTL
}

} // namespace CODE_B6AA34_ns

int CODE_B6AA34_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6AA34_M0X0", 0xB6AA34, CODE_B6AA34_ns::octopus_waiting);
}
