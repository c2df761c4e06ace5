// Minecart: the collision test (CODE_B6A695) and the off-screen check with
// grace; a negative first link $1375,X gives state 0, otherwise the cart's
// grace counter $14F9,X is copied into the linked sprite's (slot offset 0
// when the link is 0) and the riders' frames follow (CODE_B6A0CB). Far
// return.
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/minecart.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

namespace CODE_B69D3F_ns {

using namespace wram;
using namespace wram::minecart;
using sprite_slots::GraceCounter;

KIT_EFFECT_BODY(collide_and_keep) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x22}));
    KIT_JSR(lbl::CODE_B6A695, 0xB69D3F);
    KIT_JSL(lbl::CODE_BDF4BA, 0xB69D42);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBC, 0x10}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x(cpu, FirstLink)));              // LDY $1375,X
    if (cpu->flag_n) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E, 0x6B}));
        kit_wr16(cpu, kit_abs_x(cpu, SpriteState), 0);                     // STZ $1029,X
        KIT_RTL(0xB69D58);
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x99, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, GraceCounter)));           // LDA $14F9,X
    kit_wr16(cpu, kit_abs_y(cpu, GraceCounter), cpu->a);                   // STA $14F9,Y
    KIT_JSR(lbl::CODE_B6A0CB, 0xB69D51);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69D54);
}

} // namespace CODE_B69D3F_ns

int CODE_B69D3F_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69D3F_M0X0", 0xB69D3F, CODE_B69D3F_ns::collide_and_keep);
}
