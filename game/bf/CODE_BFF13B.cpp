// Waiting state of the basic reptile grunt: d = x $0B19,X minus the camera
// x $088B. With bit 15 of d set (left of the view's left edge) it keeps
// waiting; when bit 15 of d minus the wake distance $14C5,X is set it wakes
// (state 0). RTL either way. The camera word is used as it stands: no
// widescreen margin widens this test, so a grunt in a widened left margin
// keeps waiting.
//
// Described by its steps without block addresses: it yields only at its
// entry.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_BFF13B_ns {

using namespace wram;
using namespace wram::sprite_states;

KIT_EFFECT_BODY(waiting) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x38, 0xED, 0x30, 0x38, 0xFD, 0x10, 0x6B}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));         // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXPos)));            // LDA $0B19,X
    kit_sec(cpu);                                                                // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, sprite_slots::CameraX)));          // SBC $088B
    if (kit_branch(cpu, at, cpu->flag_n)) KIT_RTL(at);                           // BMI: left of the view
    kit_sec(cpu);                                                                // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam14C5)));         // SBC $14C5,X
    if (!kit_branch(cpu, at, !cpu->flag_n)) {                                    // BPL: still waiting
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E}));
        kit_wr16(cpu, kit_abs_x(cpu, SpriteState), 0);                           // STZ $1029,X
    }
    KIT_RTL(at);
}

} // namespace CODE_BFF13B_ns

int CODE_BFF13B_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF13B_M0X0", 0xBFF13B, CODE_BFF13B_ns::waiting);
}
