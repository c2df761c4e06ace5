// Hero gravity step: X = CurrentSpriteSlot, Y = HeroIndex; the hero's own
// amount (HeroGravity) when bit 1 of its flag word is set, else the default
// amount through CODE_BFAF4E; CODE_BFAF56 adds it and clamps the fall.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instructions.
//
// free bytes: $BF:AF38 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:AF3A $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:AF47 BRA, not JMP (shortest)
// stated at: $BF:AF38 block
// stated at: $BF:AF44 block
//
// precision: reconstructed
//
//   $BF:AF38  A6 82        LDX $82
//   $BF:AF3A  A4 84        LDY $84
//   $BF:AF3C  B9 99 16     LDA $1699,Y
//   $BF:AF3F  29 02 00     AND #$0002
//   $BF:AF42  F0 0A        BEQ $AF4E
//   $BF:AF44  B9 F9 16     LDA $16F9,Y
//   $BF:AF47  80 0D        BRA $AF56
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFAF38_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFAF38_M0X0", 0xBFAF38);

    KIT_BLOCK(0xBFAF38, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xB9, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAF38, 0x82))); // $BF:AF38  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAF38, 0x84))); // $BF:AF3A  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFAF38, 0x1699))); // $BF:AF3C  LDA $1699,Y
    kit_and16(cpu, 0x0002);                                              // $BF:AF3F  AND #$0002
    if (kit_branch(cpu, 0xBFAF38, cpu->flag_z)) KIT_JMP(lbl::CODE_BFAF4E, 0xBFAF42); // $BF:AF42  BEQ $AF4E

    KIT_BLOCK(0xBFAF44, kit_cycles(kW16, kW16, {0xB9, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFAF44, 0x16F9)));  // $BF:AF44  LDA $16F9,Y
    KIT_JMP(lbl::CODE_BFAF56, 0xBFAF47);                                 // $BF:AF47  BRA $AF56
}
