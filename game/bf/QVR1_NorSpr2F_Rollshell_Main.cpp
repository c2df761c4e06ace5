// Main routine of sprite type $2F, the walking enemy with knock-back: X =
// twice the state word $1029 of the slot in CurrentSpriteSlot, Y = the
// slot, then a jump through the five-word state table at $BF:EFC9 to the
// walking (CODE_BFEFD3), defeated (CODE_BFEFE7), start (CODE_BFEFF6), light
// gravity (CODE_BFF005) or knock-back (CODE_BFF01F) routine, which takes
// over the sprite pass's long-call frame. The state word is used without a
// range check: any other table word runs in the interpreter.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:EFBE-$EFD2, up to the next label CODE_BFEFD3
// gap: $BF:EFC9-$EFD2 the table that JMP ($EFC9,X) at $BF:EFC6 reads (cartridge data)
// free bytes: none
//
// precision: reconstructed
//
//   $BF:EFBE  A6 82        LDX $82
//   $BF:EFC0  9B           TXY
//   $BF:EFC1  BD 29 10     LDA $1029,X
//   $BF:EFC4  0A           ASL A
//   $BF:EFC5  AA           TAX
//   $BF:EFC6  7C C9 EF     JMP ($EFC9,X)  // targets CODE_BFEFD3 CODE_BFEFE7 CODE_BFEFF6 CODE_BFF005 CODE_BFF01F
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr2F_Rollshell_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr2F_Rollshell_Main_M0X0", 0xBFEFBE);

    KIT_BLOCK(0xBFEFBE, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEFBE, 0x82))); // $BF:EFBE  LDX $82
    kit_txy16<kNoFlags>(cpu);                                            // $BF:EFC0  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEFBE, 0x1029))); // $BF:EFC1  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:EFC4  ASL A
    kit_tax16(cpu);                                                      // $BF:EFC5  TAX
    KIT_JMP_TABLE(0xBFEFC6, 0xEFC9, lbl::CODE_BFEFD3, lbl::CODE_BFEFE7, lbl::CODE_BFEFF6, lbl::CODE_BFF005, lbl::CODE_BFF01F); // $BF:EFC6  JMP ($EFC9,X)
}
