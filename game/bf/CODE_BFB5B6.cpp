// Left handler: the hero's X target speed $0F25 becomes $FE00 (2.0 left); when
// bit 10 of LevelFlags is set it is loaded again and lowered by $0100 (SEC,
// SBC) to $FD00.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:B5B6-$B5D0, up to the next label CODE_BFB5D1
// free bytes: $BF:B5C1 AND #$0400 for "LevelFlags AND $0400" (mnemonic)
//
// precision: reconstructed
//
//   $BF:B5B6  A6 82        LDX $82
//   $BF:B5B8  A9 00 FE     LDA #$FE00
//   $BF:B5BB  9D 25 0F     STA $0F25,X
//   $BF:B5BE  AD 15 1E     LDA $1E15
//   $BF:B5C1  29 00 04     AND #$0400
//   $BF:B5C4  F0 0A        BEQ $B5D0
//   $BF:B5C6  BD 25 0F     LDA $0F25,X
//   $BF:B5C9  38           SEC
//   $BF:B5CA  E9 00 01     SBC #$0100
//   $BF:B5CD  9D 25 0F     STA $0F25,X
//   $BF:B5D0  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB5B6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB5B6_M0X0", 0xBFB5B6);

    KIT_BLOCK(0xBFB5B6, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xAD, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB5B6, 0x82))); // $BF:B5B6  LDX $82
    kit_lda16<kNoFlags>(cpu, 0xFE00);                                    // $BF:B5B8  LDA #$FE00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:B5BB  STA $0F25,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));       // $BF:B5BE  LDA $1E15
    kit_and16(cpu, 0x0400);                                              // $BF:B5C1  AND #$0400
    if (kit_branch(cpu, 0xBFB5B6, cpu->flag_z)) goto block_B5D0;         // $BF:B5C4  BEQ $B5D0

    KIT_BLOCK(0xBFB5C6, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE9, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB5C6, 0x0F25))); // $BF:B5C6  LDA $0F25,X
    kit_sec(cpu);                                                        // $BF:B5C9  SEC
    kit_sbc16(cpu, 0x0100);                                              // $BF:B5CA  SBC #$0100
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:B5CD  STA $0F25,X

block_B5D0:
    KIT_BLOCK(0xBFB5D0, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFB5D0);                                                   // $BF:B5D0  RTS
}
