// Minecart: the active hero boards. The effect sprite of template $B5:884B
// (CODE_B5802F; its result not looked at), $1E0F := the cart's slot, state 46
// into the hero found by the boarding test (OtherSpriteSlot), the hero
// linked to the cart (CODE_B69F6F) and the other hero's join (CODE_B69F36);
// the cart's state 3, target X speed word 1, camera offset $1A69 := $50,
// the rolling sound and the hero release step (CODE_BFA244). Far return.
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/minecart.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B69C7B_ns {

using namespace wram;
using namespace wram::minecart;
using hitbox::OtherSpriteSlot;

KIT_EFFECT_BODY(board) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x884B);                                                // LDY #$884B
    KIT_JSL(lbl::CODE_B5802F, 0xB69C7E);                                   // JSL CODE_B5802F
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x8E, 0xA5, 0xA8, 0xA9, 0x99, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_wr16(cpu, kit_abs(cpu, RiddenCart), cpu->x);                       // STX $1E0F
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, OtherSpriteSlot)));     // LDA $88
    kit_tay16(cpu);                                                        // TAY
    kit_lda16(cpu, kHeroRidesState);                                       // LDA #$2E
    kit_wr16(cpu, kit_abs_y(cpu, SpriteState), cpu->a);                    // STA $1029,Y
    KIT_JSR(lbl::CODE_B69F6F, 0xB69C90);                                   // JSR CODE_B69F6F
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B69F36, 0xB69C93);                                   // JSR CODE_B69F36
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x8D, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, 0x0003);                                                // LDA #3
    kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);                    // STA $1029,X
    kit_lda16(cpu, 0x0001);                                                // LDA #1
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXTargetSpeed), cpu->a);             // STA $0F25,X
    kit_lda16(cpu, 0x0050);                                                // LDA #$50
    kit_wr16(cpu, kit_abs(cpu, CameraOffsetX), cpu->a);                    // STA $1A69
    KIT_JSR(lbl::CODE_B69F08, 0xB69CA8);                                   // JSR CODE_B69F08
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFA244, 0xB69CAB);                                   // JSL CODE_BFA244
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69CAF);
}

} // namespace CODE_B69C7B_ns

int CODE_B69C7B_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69C7B_M0X0", 0xB69C7B, CODE_B69C7B_ns::board);
}
