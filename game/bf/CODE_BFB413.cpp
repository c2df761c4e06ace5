// Down handler: the hero's Y target speed $0F8D becomes $FD00 (3.0 down); when
// bit 10 of LevelFlags is set it is loaded again and lowered by $0100 (SEC,
// SBC) to $FC00.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:B413-$B42D, up to the next label CODE_BFB42E
// free bytes: $BF:B41E AND #$0400 for "LevelFlags AND $0400" (mnemonic)
//
// precision: reconstructed
//
//   $BF:B413  A6 82        LDX $82
//   $BF:B415  A9 00 FD     LDA #$FD00
//   $BF:B418  9D 8D 0F     STA $0F8D,X
//   $BF:B41B  AD 15 1E     LDA $1E15
//   $BF:B41E  29 00 04     AND #$0400
//   $BF:B421  F0 0A        BEQ $B42D
//   $BF:B423  BD 8D 0F     LDA $0F8D,X
//   $BF:B426  38           SEC
//   $BF:B427  E9 00 01     SBC #$0100
//   $BF:B42A  9D 8D 0F     STA $0F8D,X
//   $BF:B42D  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB413_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB413_M0X0", 0xBFB413);

    KIT_BLOCK(0xBFB413, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xAD, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB413, 0x82))); // $BF:B413  LDX $82
    kit_lda16<kNoFlags>(cpu, 0xFD00);                                    // $BF:B415  LDA #$FD00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a);                       // $BF:B418  STA $0F8D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));       // $BF:B41B  LDA $1E15
    kit_and16(cpu, 0x0400);                                              // $BF:B41E  AND #$0400
    if (kit_branch(cpu, 0xBFB413, cpu->flag_z)) goto block_B42D;         // $BF:B421  BEQ $B42D

    KIT_BLOCK(0xBFB423, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE9, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB423, 0x0F8D))); // $BF:B423  LDA $0F8D,X
    kit_sec(cpu);                                                        // $BF:B426  SEC
    kit_sbc16(cpu, 0x0100);                                              // $BF:B427  SBC #$0100
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a);                       // $BF:B42A  STA $0F8D,X

block_B42D:
    KIT_BLOCK(0xBFB42D, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFB42D);                                                   // $BF:B42D  RTS
}
