// Banana counter addition: BananaCount ($057B) = A + BananaCount, limited
// to 999 (a sum of 999 or more, compared unsigned after a 16-bit ADC that
// wraps past $FFFF, stores 999 with the carry set). A = the count stored.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: none
// stated at: $BF:D8E7 block
// stated at: $BF:D8EA block
// stated at: $BF:D8ED RTS
//
// precision: reconstructed
//
//   $BF:D8DE  18           CLC
//   $BF:D8DF  6D 7B 05     ADC $057B
//   $BF:D8E2  C9 E7 03     CMP #$03E7
//   $BF:D8E5  90 03        BCC $D8EA
//   $BF:D8E7  A9 E7 03     LDA #$03E7
//   $BF:D8EA  8D 7B 05     STA $057B
//   $BF:D8ED  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD8DE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD8DE_M0X0", 0xBFD8DE);

    KIT_BLOCK(0xBFD8DE, kit_cycles(kW16, kW16, {0x18, 0x6D, 0xC9, 0x90}));
    kit_clc(cpu);                                                 // $BF:D8DE  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057B)));  // $BF:D8DF  ADC $057B
    kit_cmp16(cpu, 0x03E7);                                       // $BF:D8E2  CMP #$03E7
    if (kit_branch(cpu, 0xBFD8DE, !cpu->flag_c)) goto block_D8EA; // $BF:D8E5  BCC $D8EA

    KIT_BLOCK(0xBFD8E7, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x03E7);                                       // $BF:D8E7  LDA #$03E7

block_D8EA:
    KIT_BLOCK(0xBFD8EA, kit_cycles(kW16, kW16, {0x8D, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x057B), cpu->a);                  // $BF:D8EA  STA $057B
    KIT_RTS(0xBFD8ED);                                            // $BF:D8ED  RTS
}
