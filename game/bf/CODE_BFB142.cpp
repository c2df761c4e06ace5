// The lighter gravity step of the sprite in CurrentSpriteSlot: adds $FFD0 to
// its Y speed and floors a fall at $F800.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:B142-$B158, the routine's stated addresses, up to the next label CODE_BFB159
// free bytes: none
// stated at: $BF:B158 RTS
//
// precision: reconstructed
//
//   $BF:B142  A6 82        LDX $82
//   $BF:B144  A9 D0 FF     LDA #$FFD0
//   $BF:B147  18           CLC
//   $BF:B148  7D F1 0E     ADC $0EF1,X
//   $BF:B14B  10 08        BPL $B155
//   $BF:B14D  C9 00 F8     CMP #$F800
//   $BF:B150  B0 03        BCS $B155
//   $BF:B152  A9 00 F8     LDA #$F800
//   $BF:B155  9D F1 0E     STA $0EF1,X
//   $BF:B158  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB142_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB142_M0X0", 0xBFB142);

    KIT_BLOCK(0xBFB142, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x18, 0x7D, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB142, 0x82))); // $BF:B142  LDX $82
    kit_lda16<kNoFlags>(cpu, 0xFFD0);                                    // $BF:B144  LDA #$FFD0
    kit_clc(cpu);                                                        // $BF:B147  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB142, 0x0EF1)));  // $BF:B148  ADC $0EF1,X
    if (kit_branch(cpu, 0xBFB142, !cpu->flag_n)) goto block_B155;        // $BF:B14B  BPL $B155

    KIT_BLOCK(0xBFB14D, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0xF800);                                              // $BF:B14D  CMP #$F800
    if (kit_branch(cpu, 0xBFB14D, cpu->flag_c)) goto block_B155;         // $BF:B150  BCS $B155

    KIT_BLOCK(0xBFB152, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xF800);                                              // $BF:B152  LDA #$F800

block_B155:
    KIT_BLOCK(0xBFB155, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:B155  STA $0EF1,X
    KIT_RTS(0xBFB158);                                                   // $BF:B158  RTS
}
