// Removal of the credits object in CurrentSpriteSlot: from the block of its
// first tile (bits 5-8 of $0C69, x 2 into SpriteVramBlockTable) it frees
// that block and every following block whose word equals the first
// block's old word (the object's run; a free, foreign or reserved word
// ends it), releases its palette entry (`CODE_BDF2D6` with the attribute
// word) and ends by the long jump to `CODE_BDF488`, which frees the slot
// and returns for the state routine.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and exits fix the instruction lengths.
//
// free bytes: $81:D894 $82 direct page, not absolute $0082 (shortest)
// stated at: $81:D894 block
// stated at: $81:D8A4 block
// stated at: $81:D8AC BEQ $D8A4
// stated at: $81:D8AE block
// stated at: $81:D8B2 JSL CODE_BDF2D6
// stated at: $81:D8B6 block
// stated at: $81:D8B6 JML CODE_BDF488
//
// precision: reconstructed
//
//   $81:D894  A4 82        LDY $82
//   $81:D896  B9 69 0C     LDA $0C69,Y
//   $81:D899  29 E0 01     AND #$01E0
//   $81:D89C  4A           LSR A
//   $81:D89D  4A           LSR A
//   $81:D89E  4A           LSR A
//   $81:D89F  4A           LSR A
//   $81:D8A0  AA           TAX
//   $81:D8A1  BD 6F 1A     LDA $1A6F,X
//   $81:D8A4  9E 6F 1A     STZ $1A6F,X
//   $81:D8A7  E8           INX
//   $81:D8A8  E8           INX
//   $81:D8A9  DD 6F 1A     CMP $1A6F,X
//   $81:D8AC  F0 F6        BEQ $D8A4
//   $81:D8AE  BB           TYX
//   $81:D8AF  BD 69 0C     LDA $0C69,X
//   $81:D8B2  22 D6 F2 BD  JSL $BD:F2D6
//   $81:D8B6  5C 88 F4 BD  JML $BD:F488
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D894_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D894_M0X0", 0x81D894);

    KIT_BLOCK(0x81D894, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0x4A, 0x4A, 0x4A, 0x4A, 0xAA, 0xBD}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D894, 0x82))); // $81:D894  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x81D894, 0x0C69))); // $81:D896  LDA $0C69,Y
    kit_and16<kNoFlags>(cpu, 0x01E0);                                    // $81:D899  AND #$01E0
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:D89C  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:D89D  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:D89E  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:D89F  LSR A
    kit_tax16<kNoFlags>(cpu);                                            // $81:D8A0  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D894, 0x1A6F))); // $81:D8A1  LDA $1A6F,X

block_D8A4:
    KIT_BLOCK(0x81D8A4, kit_cycles(kW16, kW16, {0x9E, 0xE8, 0xE8, 0xDD, 0xF0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1A6F), 0);                            // $81:D8A4  STZ $1A6F,X
    kit_inx16<kNoFlags>(cpu);                                            // $81:D8A7  INX
    kit_inx16<kNoFlags>(cpu);                                            // $81:D8A8  INX
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D8A4, 0x1A6F))); // $81:D8A9  CMP $1A6F,X
    if (kit_branch(cpu, 0x81D8A4, cpu->flag_z)) goto block_D8A4;         // $81:D8AC  BEQ $D8A4

    KIT_BLOCK(0x81D8AE, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0x22}));
    kit_tyx16<kNoFlags>(cpu);                                            // $81:D8AE  TYX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D8AE, 0x0C69)));  // $81:D8AF  LDA $0C69,X
    KIT_JSL(lbl::CODE_BDF2D6, 0x81D8B2);                                 // $81:D8B2  JSL $BD:F2D6

    KIT_BLOCK(0x81D8B6, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF488, 0x81D8B6);                                 // $81:D8B6  JML $BD:F488
}
