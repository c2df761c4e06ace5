// Upload list 20 (GFX_ProcessUploadList's RTS returns to the caller).
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
// extent: $B9:9083-$9088, the routine's stated addresses, up to the next label CODE_B99089
//
// precision: reconstructed
//
//   $B9:9083  A9 14 00     LDA #$0014
//   $B9:9086  4C 24 A9     JMP $A924
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B99083_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B99083_M0X0", 0xB99083);

    KIT_BLOCK(0xB99083, kit_cycles(kW16, kW16, {0xA9, 0x4C}));
    kit_lda16(cpu, 0x0014);                        // $B9:9083  LDA #$0014
    KIT_JMP(lbl::GFX_ProcessUploadList, 0xB99086); // $B9:9086  JMP $A924
}
