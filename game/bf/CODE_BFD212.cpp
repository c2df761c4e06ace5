// The keg's impact sound: sound effect 2 (a tail jump to Sound_QueueSFX,
// whose RTS returns to the caller) when the type word $0D45,X of the slot in
// X is $22; any other type stays silent. X is not reloaded: every caller
// has the slot in it.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:D212-$D220, up to the next label CODE_BFD221
// free bytes: none
// stated at: $BF:D220 RTS
//
// precision: reconstructed
//
//   $BF:D212  BD 45 0D     LDA $0D45,X
//   $BF:D215  C9 22 00     CMP #$0022
//   $BF:D218  D0 06        BNE $D220
//   $BF:D21A  A9 02 00     LDA #$0002
//   $BF:D21D  4C 0D FB     JMP $FB0D
//   $BF:D220  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD212_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD212_M0X0", 0xBFD212);

    KIT_BLOCK(0xBFD212, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD212, 0x0D45))); // $BF:D212  LDA $0D45,X
    kit_cmp16(cpu, 0x0022);                                              // $BF:D215  CMP #$0022
    if (kit_branch(cpu, 0xBFD212, !cpu->flag_z)) goto block_D220;        // $BF:D218  BNE $D220

    KIT_BLOCK(0xBFD21A, kit_cycles(kW16, kW16, {0xA9, 0x4C}));
    kit_lda16(cpu, 0x0002);                                              // $BF:D21A  LDA #$0002
    KIT_JMP(lbl::Sound_QueueSFX, 0xBFD21D);                              // $BF:D21D  JMP $FB0D

block_D220:
    KIT_BLOCK(0xBFD220, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFD220);                                                   // $BF:D220  RTS
}
