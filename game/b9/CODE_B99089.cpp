// Upload list 4 (GFX_ProcessUploadList's RTS returns to the caller).
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
// extent: $B9:9089-$908E, the routine's stated addresses, up to the next label CODE_B9908F
//
// precision: reconstructed
//
//   $B9:9089  A9 04 00     LDA #$0004
//   $B9:908C  4C 24 A9     JMP $A924
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B99089_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B99089_M0X0", 0xB99089);

    KIT_BLOCK(0xB99089, kit_cycles(kW16, kW16, {0xA9, 0x4C}));
    kit_lda16(cpu, 0x0004);                        // $B9:9089  LDA #$0004
    KIT_JMP(lbl::GFX_ProcessUploadList, 0xB9908C); // $B9:908C  JMP $A924
}
