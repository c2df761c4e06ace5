// Hero-switch animation chain, animation choice: with ActiveHeroSelector 1
// the first hero (DP $82 = 2) gets animation $4F and the second $50; with
// any other selector the first gets $50 and the second $4F. Starts it by
// JSL Player_SetAnimation and returns. Since the switch has already made
// the selector name the newly active hero, that hero plays $4F.
//
// Described by its effect: the description gives the four call sites
// (selector 1 and slot 2 at $BF:C087, selector 1 and the second hero
// at $BF:C08F, another selector and slot 2 at $BF:C09E, another selector and
// the second hero at $BF:C0A6) but no block addresses; the body yields only
// at its label.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"

namespace CODE_BFC075_ns {

KIT_EFFECT_BODY(choose) {
    // LDA $056F; CMP #1; BNE; LDA $82; CMP #2; BNE; LDA #anim; JSL.
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xD0, 0xA5, 0xC9, 0xD0, 0xA9, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::ActiveHeroSelector)));
    kit_cmp16(cpu, 0x0001);
    const bool first_active = cpu->flag_z;
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));
    kit_cmp16(cpu, 0x0002);
    const bool first_hero = cpu->flag_z;
    if (first_active) {
        if (first_hero) {
            kit_lda16(cpu, 0x004F);
            KIT_JSL(lbl::Player_SetAnimation, 0xBFC087);
        } else {
            kit_lda16(cpu, 0x0050);
            KIT_JSL(lbl::Player_SetAnimation, 0xBFC08F);
        }
    } else if (first_hero) {
        kit_lda16(cpu, 0x0050);
        KIT_JSL(lbl::Player_SetAnimation, 0xBFC09E);
    } else {
        kit_lda16(cpu, 0x004F);
        KIT_JSL(lbl::Player_SetAnimation, 0xBFC0A6);
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(kf_.entry_addr);
}

} // namespace CODE_BFC075_ns

int CODE_BFC075_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFC075_M0X0", 0xBFC075, CODE_BFC075_ns::choose);
}
