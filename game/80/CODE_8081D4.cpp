// Fetches the current step of the scripted game-flow sequence: X = the table
// address $050A + 2 x the step index $050C (16-bit, the carry dropped), A =
// the word at $00:X (a direct-page indexed read with D = 0, so the address
// wraps within bank $00, which shows the bank-$80 ROM), stored as the step
// address $0508; RTS. No end marker, no bound: an index past the table reads
// the ROM words that follow it.
//
// Bytes reconstructed from the routine's steps: the label $80:81D4 and the
// step table at $80:81E3 leave fifteen bytes, which the named instructions
// fill exactly in their absolute and direct-page forms.
//
// free bytes: $80:81DD $00 direct page, not absolute $0000 (shortest)
// stated at: $80:81E2 RTS
//
// precision: reconstructed
//
//   $80:81D4  AD 0C 05     LDA $050C
//   $80:81D7  0A           ASL A
//   $80:81D8  18           CLC
//   $80:81D9  6D 0A 05     ADC $050A
//   $80:81DC  AA           TAX
//   $80:81DD  B5 00        LDA $00,X
//   $80:81DF  8D 08 05     STA $0508
//   $80:81E2  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8081D4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8081D4_M0X0", 0x8081D4);

    KIT_BLOCK(0x8081D4, kit_cycles(kW16, kW16, {0xAD, 0x0A, 0x18, 0x6D, 0xAA, 0xB5, 0x8D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x050C)));       // $80:81D4  LDA $050C
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:81D7  ASL A
    kit_clc(cpu);                                                        // $80:81D8  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x050A))); // $80:81D9  ADC $050A
    kit_tax16<kNoFlags>(cpu);                                            // $80:81DC  TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_x_c(cpu, 0x8081D4, 0x00)));      // $80:81DD  LDA $00,X
    kit_wr16(cpu, kit_abs(cpu, 0x0508), cpu->a);                         // $80:81DF  STA $0508
    KIT_RTS(0x8081E2);                                                   // $80:81E2  RTS
}
