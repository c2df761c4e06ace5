// Minecart, state 9 on a fixed frame: every run resets the cart into state
// 9 (CODE_B69FA9), runs the ground step and shows frame $1D40. Far return.
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_tables.h"

namespace CODE_B69D59_ns {

using namespace wram;

KIT_EFFECT_BODY(reset_nine) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x20, 0x22, 0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x0009);                                                // LDA #9
    KIT_JSR(lbl::CODE_B69FA9, 0xB69D5C);
    KIT_JSL(lbl::CODE_BFFB46, 0xB69D5F);
    kit_lda16(cpu, 0x1D40);                                                // LDA #$1D40
    kit_wr16(cpu, kit_abs_x(cpu, SpriteFrame), cpu->a);                    // STA $0D11,X
    KIT_RTL(0xB69D69);
}

} // namespace CODE_B69D59_ns

int CODE_B69D59_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69D59_M0X0", 0xB69D59, CODE_B69D59_ns::reset_nine);
}
