// Start state of the walking enemy with knock-back, one frame: the walking
// speed $145D takes the target X speed $0F25, the state word goes up by one
// (to the light-gravity state) and the target is cleared; RTL. Nothing
// moves or animates in that frame.
//
// Described by its steps without block addresses: it yields only at its
// entry.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_BFEFF6_ns {

using namespace wram;

KIT_EFFECT_BODY(start) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x9D, 0xFE, 0x9E, 0x6B}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));         // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXTargetSpeed)));    // LDA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteWorkWord), cpu->a);                       // STA $145D,X
    kit_inc16(cpu, kit_abs_x(cpu, SpriteState));                                 // INC $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXTargetSpeed), 0);                        // STZ $0F25,X
    KIT_RTL(at);
}

} // namespace CODE_BFEFF6_ns

int CODE_BFEFF6_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFEFF6_M0X0", 0xBFEFF6, CODE_BFEFF6_ns::start);
}
