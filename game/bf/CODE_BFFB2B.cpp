// Third kind of sound-effect request: keeps the effect word at DP $F5 and
// picks the high byte $05 in scene mode 5 (CODE_BFFB16), else $06
// (CODE_BFFB34).
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes their length.
//
// free bytes: $BF:FB2B $F5 direct page, not absolute $00F5 (shortest)
// free bytes: $BF:FB2D $32 direct page, not absolute $0032 (shortest)
//
// precision: reconstructed
//
//   $BF:FB2B  85 F5        STA $F5
//   $BF:FB2D  A5 32        LDA $32
//   $BF:FB2F  C9 05 00     CMP #$0005
//   $BF:FB32  F0 E2        BEQ $FB16
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFFB2B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFFB2B_M0X0", 0xBFFB2B);

    KIT_BLOCK(0xBFFB2B, kit_cycles(kW16, kW16, {0x85, 0xA5, 0xC9, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFFB2B, 0xF5), cpu->a);                // $BF:FB2B  STA $F5
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFB2B, 0x32))); // $BF:FB2D  LDA $32
    kit_cmp16(cpu, 0x0005);                                              // $BF:FB2F  CMP #$0005
    if (kit_branch(cpu, 0xBFFB2B, cpu->flag_z)) KIT_JMP(lbl::CODE_BFFB16, 0xBFFB32); // $BF:FB32  BEQ $FB16
    KIT_JMP(lbl::CODE_BFFB34, 0xBFFB32);                                 // falls into $BF:FB34
}
