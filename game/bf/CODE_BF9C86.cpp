// Sets the state word of the hero in slot X to A and starts animation $61
// for it: X and dp $84 are pushed, dp $82 = X and dp $84 = X - 2 (its
// HeroIndex) for Player_SetAnimation, then dp $84 and X are pulled back and
// dp $82 = X. Returns by RTS with X unchanged.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:9C86-$9CA1, up to the next label CODE_BF9CA2
// free bytes: $BF:9C8A-$9C8C dp $84 pushed by LDA $84 and PHA, as the bank pushes a
// direct-page word, never by PEI (bank form: CODE_BFC9CA)
//
// precision: reconstructed
//
//   $BF:9C86  9D 29 10     STA $1029,X
//   $BF:9C89  DA           PHX
//   $BF:9C8A  A5 84        LDA $84
//   $BF:9C8C  48           PHA
//   $BF:9C8D  86 82        STX $82
//   $BF:9C8F  8A           TXA
//   $BF:9C90  3A           DEC A
//   $BF:9C91  3A           DEC A
//   $BF:9C92  85 84        STA $84
//   $BF:9C94  A9 61 00     LDA #$0061
//   $BF:9C97  22 A4 80 BE  JSL $BE:80A4
//   $BF:9C9B  68           PLA
//   $BF:9C9C  85 84        STA $84
//   $BF:9C9E  FA           PLX
//   $BF:9C9F  86 82        STX $82
//   $BF:9CA1  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9C86_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9C86_M0X0", 0xBF9C86);

    KIT_BLOCK(0xBF9C86, kit_cycles(kW16, kW16, {0x9D, 0xDA, 0xA5, 0x48, 0x86, 0x8A, 0x3A, 0x3A, 0x85, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:9C86  STA $1029,X
    kit_phx16(cpu);                                                      // $BF:9C89  PHX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9C86, 0x84))); // $BF:9C8A  LDA $84
    kit_pha16(cpu);                                                      // $BF:9C8C  PHA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF9C86, 0x82), cpu->x);                // $BF:9C8D  STX $82
    kit_txa16<kNoFlags>(cpu);                                            // $BF:9C8F  TXA
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:9C90  DEC A
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:9C91  DEC A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF9C86, 0x84), cpu->a);                // $BF:9C92  STA $84
    kit_lda16(cpu, 0x0061);                                              // $BF:9C94  LDA #$0061
    KIT_JSL(lbl::Player_SetAnimation, 0xBF9C97);                         // $BF:9C97  JSL $BE:80A4

    KIT_BLOCK(0xBF9C9B, kit_cycles(kW16, kW16, {0x68, 0x85, 0xFA, 0x86, 0x60}));
    kit_pla16<kNoFlags>(cpu);                                            // $BF:9C9B  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF9C9B, 0x84), cpu->a);                // $BF:9C9C  STA $84
    kit_plx16(cpu);                                                      // $BF:9C9E  PLX
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF9C9B, 0x82), cpu->x);                // $BF:9C9F  STX $82
    KIT_RTS(0xBF9CA1);                                                   // $BF:9CA1  RTS
}
