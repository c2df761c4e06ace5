// Minecart, state 7 with a companion: every run resets the cart into state
// 7 (CODE_B69FA9), runs the ground, track and frame steps and spawns the
// companion sprite (CODE_B6A660, its carry ignored: a failed spawn leaves
// the link at 0). Far return.
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"

namespace CODE_B69D29_ns {

using namespace wram;

KIT_EFFECT_BODY(reset_seven) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x20, 0x22, 0x20, 0x20, 0x20, 0x6B}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, 0x0007);                                                // LDA #7
    KIT_JSR(lbl::CODE_B69FA9, 0xB69D2E);
    KIT_JSL(lbl::CODE_BFFB46, 0xB69D31);
    KIT_JSR(lbl::CODE_B6A249, 0xB69D35);
    KIT_JSR(lbl::CODE_B6A2FC, 0xB69D38);
    KIT_JSR(lbl::CODE_B6A660, 0xB69D3B);
    KIT_RTL(0xB69D3E);
}

} // namespace CODE_B69D29_ns

int CODE_B69D29_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69D29_M0X0", 0xB69D29, CODE_B69D29_ns::reset_seven);
}
