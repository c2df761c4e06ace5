// The ordinary gravity step of the sprite in CurrentSpriteSlot: adds $FF90 to
// its Y speed and floors a fall at $F800.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:B12B-$B141, the routine's stated addresses, up to the next label CODE_BFB142
// free bytes: none
// stated at: $BF:B141 RTS
//
// precision: reconstructed
//
//   $BF:B12B  A6 82        LDX $82
//   $BF:B12D  A9 90 FF     LDA #$FF90
//   $BF:B130  18           CLC
//   $BF:B131  7D F1 0E     ADC $0EF1,X
//   $BF:B134  10 08        BPL $B13E
//   $BF:B136  C9 00 F8     CMP #$F800
//   $BF:B139  B0 03        BCS $B13E
//   $BF:B13B  A9 00 F8     LDA #$F800
//   $BF:B13E  9D F1 0E     STA $0EF1,X
//   $BF:B141  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB12B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB12B_M0X0", 0xBFB12B);

    KIT_BLOCK(0xBFB12B, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x18, 0x7D, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB12B, 0x82))); // $BF:B12B  LDX $82
    kit_lda16<kNoFlags>(cpu, 0xFF90);                                    // $BF:B12D  LDA #$FF90
    kit_clc(cpu);                                                        // $BF:B130  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB12B, 0x0EF1)));  // $BF:B131  ADC $0EF1,X
    if (kit_branch(cpu, 0xBFB12B, !cpu->flag_n)) goto block_B13E;        // $BF:B134  BPL $B13E

    KIT_BLOCK(0xBFB136, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0xF800);                                              // $BF:B136  CMP #$F800
    if (kit_branch(cpu, 0xBFB136, cpu->flag_c)) goto block_B13E;         // $BF:B139  BCS $B13E

    KIT_BLOCK(0xBFB13B, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xF800);                                              // $BF:B13B  LDA #$F800

block_B13E:
    KIT_BLOCK(0xBFB13E, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:B13E  STA $0EF1,X
    KIT_RTS(0xBFB141);                                                   // $BF:B141  RTS
}
