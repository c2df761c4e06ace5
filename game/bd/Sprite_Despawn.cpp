// Full despawn of the current sprite (CurrentSpriteSlot): a free slot is left
// untouched; otherwise the palette entry is released, then the VRAM block
// freed (CODE_BDF483) and the type and placement index words cleared
// (CODE_BDF488).
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F476-$F482 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F476  A6 82        LDX $82
//   $BD:F478  BD 45 0D     LDA $0D45,X
//   $BD:F47B  F0 13        BEQ $F490
//   $BD:F47D  BD 69 0C     LDA $0C69,X
//   $BD:F480  20 DA F2     JSR $F2DA
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Sprite_Despawn_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Sprite_Despawn_M0X0", 0xBDF476);

    KIT_BLOCK(0xBDF476, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF476, 0x82))); // $BD:F476  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF476, 0x0D45)));  // $BD:F478  LDA $0D45,X
    if (kit_branch(cpu, 0xBDF476, cpu->flag_z)) KIT_JMP(lbl::CODE_BDF490, 0xBDF47B); // $BD:F47B  BEQ $F490

    KIT_BLOCK(0xBDF47D, kit_cycles(kW16, kW16, {0xBD, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF47D, 0x0C69)));  // $BD:F47D  LDA $0C69,X
    KIT_JSR(lbl::CODE_BDF2DA, 0xBDF480);                                 // $BD:F480  JSR $F2DA
    KIT_JMP(lbl::CODE_BDF483, 0xBDF480);                                 // falls into $BD:F483
}
