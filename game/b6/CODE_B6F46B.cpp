// Hero launch set-up, animation of one hero: DP $4C = A (the animation
// number); with CurrentSpriteSlot saved, the hero's slot X becomes the
// current sprite and HeroIndex = X - 2 (not restored), Player_SetAnimation
// starts the animation (its second-hero set for HeroIndex 2) and the rate
// $1139 becomes $0200; then CurrentSpriteSlot is put back.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its call pushes the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/shared.h"

namespace CODE_B6F46B_ns {

using namespace wram;

constexpr uint16_t kAnimationWork = 0x4C; // dp: the animation number, left there

KIT_EFFECT_BODY(launch_animation) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x85, 0xD4, 0x86, 0xCA, 0xCA, 0x86, 0xA5, 0x22}));
    kit_wr16(cpu, kit_dp_c(cpu, at, kAnimationWork), cpu->a);             // STA $4C
    kit_pei_c(cpu, at, CurrentSpriteSlot);                                // PEI ($82)
    kit_wr16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot), cpu->x);          // STX $82
    kit_dex16(cpu);                                                       // DEX
    kit_dex16(cpu);                                                       // DEX
    kit_wr16(cpu, kit_dp_c(cpu, at, HeroIndex), cpu->x);                  // STX HeroIndex
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, kAnimationWork)));     // LDA $4C
    KIT_EFFECT_JSL(lbl::Player_SetAnimation);                             // JSL Player_SetAnimation
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x68, 0x85, 0x60}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDX $82
    kit_lda16(cpu, 0x0200);                                               // LDA #$0200
    kit_wr16(cpu, kit_abs_x(cpu, AnimRate), cpu->a);                      // STA $1139,X
    kit_pla16(cpu);                                                       // PLA
    kit_wr16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot), cpu->a);          // STA $82
    KIT_RTS(at);                                                          // RTS
}

} // namespace CODE_B6F46B_ns

int CODE_B6F46B_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6F46B_M0X0", 0xB6F46B, CODE_B6F46B_ns::launch_animation);
}
