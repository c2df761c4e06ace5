// Second kind of sound-effect request: keeps the effect word at DP $F5 and
// picks the high byte $06 in scene mode 5 (CODE_BFFB34), else $04
// (CODE_BFFB03).
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes their length.
//
// free bytes: $BF:FAFA $F5 direct page, not absolute $00F5 (shortest)
// free bytes: $BF:FAFC $32 direct page, not absolute $0032 (shortest)
//
// precision: reconstructed
//
//   $BF:FAFA  85 F5        STA $F5
//   $BF:FAFC  A5 32        LDA $32
//   $BF:FAFE  C9 05 00     CMP #$0005
//   $BF:FB01  F0 31        BEQ $FB34
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFFAFA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFFAFA_M0X0", 0xBFFAFA);

    KIT_BLOCK(0xBFFAFA, kit_cycles(kW16, kW16, {0x85, 0xA5, 0xC9, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFFAFA, 0xF5), cpu->a);                // $BF:FAFA  STA $F5
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFAFA, 0x32))); // $BF:FAFC  LDA $32
    kit_cmp16(cpu, 0x0005);                                              // $BF:FAFE  CMP #$0005
    if (kit_branch(cpu, 0xBFFAFA, cpu->flag_z)) KIT_JMP(lbl::CODE_BFFB34, 0xBFFB01); // $BF:FB01  BEQ $FB34
    KIT_JMP(lbl::CODE_BFFB03, 0xBFFB01);                                 // falls into $BF:FB03
}
