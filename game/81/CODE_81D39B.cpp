// Caption measure: with an 8-bit accumulator, n = the cells of the line at
// DP $7A (bank DB) up to its first byte with bit 7 set; then, 16-bit, DP
// $4C = $0080 - 4n (formed as 4n negated plus $0080 plus the carry of the
// second shift), the x that centres the line. Every pass of the search starts
// a block: a line without an end byte yields at each frame and ends in the
// frame watchdog's abort.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $81:D39B-$D3B6 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $81:D39B  E2 20        SEP #$20
//   $81:D39D  A0 00 00     LDY #$0000
//   $81:D3A0  B1 7A        LDA ($7A),Y
//   $81:D3A2  30 03        BMI $D3A7
//   $81:D3A4  C8           INY
//   $81:D3A5  80 F9        BRA $D3A0
//   $81:D3A7  C8           INY
//   $81:D3A8  C2 20        REP #$20
//   $81:D3AA  98           TYA
//   $81:D3AB  0A           ASL A
//   $81:D3AC  0A           ASL A
//   $81:D3AD  49 FF FF     EOR #$FFFF
//   $81:D3B0  1A           INC A
//   $81:D3B1  69 80 00     ADC #$0080
//   $81:D3B4  85 4C        STA $4C
//   $81:D3B6  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D39B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D39B_M0X0", 0x81D39B);

    KIT_BLOCK(0x81D39B, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA0}));
    kit_sep(cpu, 0x20);                                                  // $81:D39B  SEP #$20
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $81:D39D  LDY #$0000

block_D3A0:
    KIT_BLOCK(0x81D3A0, kit_cycles(kW8, kW16, {0xB1, 0x30}));
    kit_lda8<kFlagN>(cpu, kit_rd8(cpu, kit_dp_ind_y_rd(cpu, 0x81D3A0, 0x7A))); // $81:D3A0  LDA ($7A),Y
    if (kit_branch(cpu, 0x81D3A0, cpu->flag_n)) goto block_D3A7;         // $81:D3A2  BMI $D3A7

    KIT_BLOCK(0x81D3A4, kit_cycles(kW8, kW16, {0xC8, 0x80}));
    kit_iny16(cpu);                                                      // $81:D3A4  INY
    goto block_D3A0;                                                     // $81:D3A5  BRA $D3A0

block_D3A7:
    KIT_BLOCK(0x81D3A7, kit_cycles(kW8, kW16, {0xC8, 0xC2}) + kit_cycles(kW16, kW16, {0x98, 0x0A, 0x0A, 0x49, 0x1A, 0x69, 0x85, 0x60}));
    kit_iny16(cpu);                                                      // $81:D3A7  INY
    kit_rep(cpu, 0x20);                                                  // $81:D3A8  REP #$20
    kit_tya16<kNoFlags>(cpu);                                            // $81:D3AA  TYA
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:D3AB  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $81:D3AC  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $81:D3AD  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $81:D3B0  INC A
    kit_adc16(cpu, 0x0080);                                              // $81:D3B1  ADC #$0080
    kit_wr16(cpu, kit_dp_c(cpu, 0x81D3A7, 0x4C), cpu->a);                // $81:D3B4  STA $4C
    KIT_RTS(0x81D3B6);                                                   // $81:D3B6  RTS
}
