// Hero-switch animation chain, per-hero step for the hero in slot X (2 or
// 4): $1375,X = $FFFF and its x speed, x target speed and y speed cleared;
// then the words DP $82 and DP $84 are pushed on the console stack, set to
// X and X - 2 for the animation choice (CODE_BFC075, JSR at $BF:C06B) and
// pulled back, so CurrentSpriteSlot and HeroIndex hold their entry values
// again and S is where it was.
//
// Described by its effect: the description gives the call site and the
// span ($BF:C04F-$BF:C074) but no block addresses; the body yields only at
// its label. Its cycle charges follow the plain instruction sequence
// LDA #$FFFF, STA $1375,X, three STZ abs,X, LDA/PHA twice, STX, TXA, two
// DEC A, STA, JSR, PLA/STA twice, RTS.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hero.h"
#include "wram/shared.h"

namespace CODE_BFC04F_ns {

KIT_EFFECT_BODY(stop_and_animate) {
    kit_charge(cpu, kf_.entry_addr,
               kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9E, 0x9E, 0x9E, 0xA5, 0x48, 0xA5, 0x48, 0x86, 0x8A, 0x3A, 0x3A, 0x85, 0x20}));
    kit_lda16(cpu, 0xFFFF);
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));
    kit_pha16(cpu);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::HeroIndex)));
    kit_pha16(cpu);
    kit_wr16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot), cpu->x);
    kit_lda16(cpu, static_cast<uint16_t>(cpu->x - 2));
    kit_wr16(cpu, kit_dp(cpu, wram::HeroIndex), cpu->a);
    KIT_JSR(lbl::CODE_BFC075, 0xBFC06B);
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x68, 0x85, 0x68, 0x85, 0x60}));
    kit_pla16(cpu);
    kit_wr16(cpu, kit_dp(cpu, wram::HeroIndex), cpu->a);
    kit_pla16(cpu);
    kit_wr16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot), cpu->a);
    KIT_RTS(kf_.entry_addr);
}

} // namespace CODE_BFC04F_ns

int CODE_BFC04F_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFC04F_M0X0", 0xBFC04F, CODE_BFC04F_ns::stop_and_animate);
}
