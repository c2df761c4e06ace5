// Lowers the platform's landing lock timer $11D5 by one unless it is 0.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:EB4D $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:EB4D block
// stated at: $BF:EB54 block
// stated at: $BF:EB57 block
//
// precision: reconstructed
//
//   $BF:EB4D  A6 82        LDX $82
//   $BF:EB4F  BD D5 11     LDA $11D5,X
//   $BF:EB52  F0 03        BEQ $EB57
//   $BF:EB54  DE D5 11     DEC $11D5,X
//   $BF:EB57  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEB4D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEB4D_M0X0", 0xBFEB4D);

    KIT_BLOCK(0xBFEB4D, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEB4D, 0x82))); // $BF:EB4D  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEB4D, 0x11D5)));  // $BF:EB4F  LDA $11D5,X
    if (kit_branch(cpu, 0xBFEB4D, cpu->flag_z)) goto block_EB57;         // $BF:EB52  BEQ $EB57

    KIT_BLOCK(0xBFEB54, kit_cycles(kW16, kW16, {0xDE}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x11D5));                              // $BF:EB54  DEC $11D5,X

block_EB57:
    KIT_BLOCK(0xBFEB57, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFEB57);                                                   // $BF:EB57  RTS
}
