// Lives display, loss animation: with X saved, makes the display the
// current sprite, starts its animation $018A and requests sound effect 7,
// then puts the caller's X back in X and in CurrentSpriteSlot. It does not
// test LivesDisplaySlot (its callers run it after a life was taken).
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/vblank_hud.h"

namespace CODE_B6A868_ns {

using namespace wram;

KIT_EFFECT_BODY(lives_loss_animation) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xDA, 0xAE, 0x86, 0xA9, 0x22}));
    kit_phx16(cpu);                                                       // PHX
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, LivesDisplaySlot)));        // LDX LivesDisplaySlot
    kit_wr16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot), cpu->x);          // STX $82
    kit_lda16(cpu, 0x018A);                                               // LDA #$018A
    KIT_EFFECT_JSL(lbl::Anim_Start);                                      // JSL Anim_Start
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0007);                                               // LDA #$0007
    KIT_EFFECT_JSL(lbl::Sound_QueueSFX_Alt2_Far);                         // JSL Sound_QueueSFX_Alt2_Far
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xFA, 0x86, 0x6B}));
    kit_plx16(cpu);                                                       // PLX
    kit_wr16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot), cpu->x);          // STX $82
    KIT_RTL(at);                                                          // RTL
}

} // namespace CODE_B6A868_ns

int CODE_B6A868_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6A868_M0X0", 0xB6A868, CODE_B6A868_ns::lives_loss_animation);
}
