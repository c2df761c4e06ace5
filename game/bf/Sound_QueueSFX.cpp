// First kind of sound-effect request: keeps the effect word at DP $F5 and
// picks the high byte $04 in scene mode 5 (CODE_BFFB03), else $05
// (CODE_BFFB16).
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes their length.
//
// free bytes: $BF:FB0D $F5 direct page, not absolute $00F5 (shortest)
// free bytes: $BF:FB0F $32 direct page, not absolute $0032 (shortest)
//
// precision: reconstructed
//
//   $BF:FB0D  85 F5        STA $F5
//   $BF:FB0F  A5 32        LDA $32
//   $BF:FB11  C9 05 00     CMP #$0005
//   $BF:FB14  F0 ED        BEQ $FB03
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Sound_QueueSFX_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Sound_QueueSFX_M0X0", 0xBFFB0D);

    KIT_BLOCK(0xBFFB0D, kit_cycles(kW16, kW16, {0x85, 0xA5, 0xC9, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFFB0D, 0xF5), cpu->a);                // $BF:FB0D  STA $F5
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFB0D, 0x32))); // $BF:FB0F  LDA $32
    kit_cmp16(cpu, 0x0005);                                              // $BF:FB11  CMP #$0005
    if (kit_branch(cpu, 0xBFFB0D, cpu->flag_z)) KIT_JMP(lbl::CODE_BFFB03, 0xBFFB14); // $BF:FB14  BEQ $FB03
    KIT_JMP(lbl::CODE_BFFB16, 0xBFFB14);                                 // falls into $BF:FB16
}
