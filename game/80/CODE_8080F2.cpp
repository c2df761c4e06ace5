// Idle wait of the screen-switch path, first part: the frame routine $80AB
// goes into FrameRoutinePointer, then the wait.
//
// Bytes reconstructed from the routine's steps; the known block, call and
// routine addresses fix the instruction lengths.
//
// free bytes: $80:80F5 $1C direct page, not absolute $001C (shortest)
// stated at: $80:80F2 block
//
// precision: reconstructed
//
//   $80:80F2  A9 AB 80     LDA #$80AB
//   $80:80F5  85 1C        STA $1C
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8080F2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8080F2_M0X0", 0x8080F2);

    KIT_BLOCK(0x8080F2, kit_cycles(kW16, kW16, {0xA9, 0x85}));
    kit_lda16(cpu, 0x80AB);                               // $80:80F2  LDA #$80AB
    kit_wr16(cpu, kit_dp_c(cpu, 0x8080F2, 0x1C), cpu->a); // $80:80F5  STA $1C
    KIT_JMP(lbl::CODE_8080F7, 0x8080F5);                  // falls into $80:80F7
}
