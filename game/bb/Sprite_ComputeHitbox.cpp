// Hitbox of the current sprite (CurrentSpriteSlot) from the record of its
// frame: Y = FrameHitboxTable[frame word / 2], the owner slot into $B6, then the
// box body CODE_BBA4E5.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BB:A4D5-$A4E4 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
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

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Sprite_ComputeHitbox_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Sprite_ComputeHitbox_M0X0", 0xBBA4D5);

    KIT_BLOCK(0xBBA4D5, kit_cycles(kW16, kW16, {0xA6, 0x86, 0xBD, 0x4A, 0xDA, 0xAA, 0xBF, 0xA8, 0xFA}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA4D5, 0x82))); // $BB:A4D5  LDX $82
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA4D5, 0xB6), cpu->x);                // $BB:A4D7  STX $B6
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA4D5, 0x0D11))); // $BB:A4D9  LDA $0D11,X
    kit_lsr_a16<kFlagC>(cpu);                                            // $BB:A4DC  LSR A
    kit_phx16(cpu);                                                      // $BB:A4DD  PHX
    kit_tax16<kNoFlags>(cpu);                                            // $BB:A4DE  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBB8000)));  // $BB:A4DF  LDA $BB:8000,X
    kit_tay16<kNoFlags>(cpu);                                            // $BB:A4E3  TAY
    kit_plx16(cpu);                                                      // $BB:A4E4  PLX
    KIT_JMP(lbl::CODE_BBA4E5, 0xBBA4E4);                                 // falls into $BB:A4E5
}
