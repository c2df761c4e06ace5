// Hitbox of the current sprite (CurrentSpriteSlot) from the record of its
// frame: Y = FrameHitboxTable[frame word / 2], the owner slot into $B6, then the
// box body CODE_BBA4E5.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BB:A4D5  A6 82        LDX $82
//   $BB:A4D7  86 B6        STX $B6
//   $BB:A4D9  BD 11 0D     LDA $0D11,X
//   $BB:A4DC  4A           LSR A
//   $BB:A4DD  DA           PHX
//   $BB:A4DE  AA           TAX
//   $BB:A4DF  BF 00 80 BB  LDA $BB:8000,X
//   $BB:A4E3  A8           TAY
//   $BB:A4E4  FA           PLX
#include "recomp_labels.h"
#include "hitbox_steps.h"

namespace Sprite_ComputeHitbox_ns {

KIT_EFFECT_BODY(body) {
    using namespace hitbox_steps;
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0x86, 0xBD, 0x4A, 0xDA, 0xAA, 0xBF, 0xA8, 0xFA}));
    kit_ldx16(cpu, rd_dp(cpu, kf_, 0x82));                                // LDX $82
    kit_wr16(cpu, dp(cpu, kf_, 0xB6), cpu->x);                            // STX $B6
    kit_lda16(cpu, rd_abs_x(cpu, kf_, 0x0D11));                           // LDA $0D11,X
    kit_lsr_a16(cpu);                                                     // LSR A
    kit_phx16(cpu);                                                       // PHX
    kit_tax16(cpu);                                                       // TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, kFrameHitboxTable)));  // LDA $BB:8000,X
    kit_tay16(cpu);                                                       // TAY
    kit_plx16(cpu);                                                       // PLX
    KIT_JMP(lbl::CODE_BBA4E5, kf_.entry_addr);                            // on into $A4E5
}

} // namespace Sprite_ComputeHitbox_ns

int Sprite_ComputeHitbox_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "Sprite_ComputeHitbox_M0X0", 0xBBA4D5, Sprite_ComputeHitbox_ns::body);
}
