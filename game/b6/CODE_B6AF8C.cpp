// Line-guided platform without fuel: the animation ticks (Anim_Advance, JSL
// from $B6:AF94) only while the platform has a speed ($0E89,X OR $0EF1,X
// not 0); A := 1 (the gauge is never empty). Reached by the gauge step's
// branch, it returns to that step's caller.
//
// Described by its steps without block addresses (its call site is
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_B6AF8C_ns {

using namespace wram;

KIT_EFFECT_BODY(animate_moving) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x1D, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteXSpeed)));           // LDA $0E89,X
    kit_ora16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteYSpeed)));           // ORA $0EF1,X
    if (!cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
        KIT_JSL(lbl::Anim_Advance, 0xB6AF94);                              // JSL Anim_Advance
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0001);                                                // LDA #1
    KIT_RTS(0xB6AF9B);
}

} // namespace CODE_B6AF8C_ns

int CODE_B6AF8C_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6AF8C_M0X0", 0xB6AF8C, CODE_B6AF8C_ns::animate_moving);
}
