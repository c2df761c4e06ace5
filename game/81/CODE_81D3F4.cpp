// Caption fade step, on every update: level = $7F:36B7 + the
// step $7F:36B9, 0 when negative and at most $1F; the caption
// attribute $7F:36BB loses its priority bits; L = level (left in
// DP $4C) gives the first colour, the grey L | L << 5 | L << 10 (two
// rounds of five shifts and an OR with $4C), and the second, L >> 1
// in red only.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $81:D402-$D404 JMP $D40D over the clamp: the form that fills the range to the next label (stated)
// free bytes: $81:D3F4-$D440 the other forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $81:D3F4  AF B7 36 7F  LDA $7F:36B7
//   $81:D3F8  18           CLC
//   $81:D3F9  6F B9 36 7F  ADC $7F:36B9
//   $81:D3FD  10 06        BPL $D405
//   $81:D3FF  A9 00 00     LDA #$0000
//   $81:D402  4C 0D D4     JMP $D40D
//   $81:D405  C9 1F 00     CMP #$001F
//   $81:D408  90 03        BCC $D40D
//   $81:D40A  A9 1F 00     LDA #$001F
//   $81:D40D  8F B7 36 7F  STA $7F:36B7
//   $81:D411  AF BB 36 7F  LDA $7F:36BB
//   $81:D415  29 CF FF     AND #$FFCF
//   $81:D418  8F BB 36 7F  STA $7F:36BB
//   $81:D41C  AF B7 36 7F  LDA $7F:36B7
//   $81:D420  29 1F 00     AND #$001F
//   $81:D423  85 4C        STA $4C
//   $81:D425  0A           ASL A
//   $81:D426  0A           ASL A
//   $81:D427  0A           ASL A
//   $81:D428  0A           ASL A
//   $81:D429  0A           ASL A
//   $81:D42A  05 4C        ORA $4C
//   $81:D42C  0A           ASL A
//   $81:D42D  0A           ASL A
//   $81:D42E  0A           ASL A
//   $81:D42F  0A           ASL A
//   $81:D430  0A           ASL A
//   $81:D431  05 4C        ORA $4C
//   $81:D433  8F BF 36 7F  STA $7F:36BF
//   $81:D437  AF B7 36 7F  LDA $7F:36B7
//   $81:D43B  4A           LSR A
//   $81:D43C  8F C1 36 7F  STA $7F:36C1
//   $81:D440  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D3F4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D3F4_M0X0", 0x81D3F4);

    KIT_BLOCK(0x81D3F4, kit_cycles(kW16, kW16, {0xAF, 0x18, 0x6F, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F36B7)));    // $81:D3F4  LDA $7F:36B7
    kit_clc(cpu);                                                        // $81:D3F8  CLC
    kit_adc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F36B9))); // $81:D3F9  ADC $7F:36B9
    if (kit_branch(cpu, 0x81D3F4, !cpu->flag_n)) goto block_D405;        // $81:D3FD  BPL $D405

    KIT_BLOCK(0x81D3FF, kit_cycles(kW16, kW16, {0xA9, 0x4C}));
    kit_lda16(cpu, 0x0000);                                              // $81:D3FF  LDA #$0000
    goto block_D40D;                                                     // $81:D402  JMP $D40D

block_D405:
    KIT_BLOCK(0x81D405, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16<kFlagC>(cpu, 0x001F);                                      // $81:D405  CMP #$001F
    if (kit_branch(cpu, 0x81D405, !cpu->flag_c)) goto block_D40D;        // $81:D408  BCC $D40D

    KIT_BLOCK(0x81D40A, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x001F);                                    // $81:D40A  LDA #$001F

block_D40D:
    KIT_BLOCK(0x81D40D, kit_cycles(kW16, kW16, {0x8F, 0xAF, 0x29, 0x8F, 0xAF, 0x29, 0x85, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x05, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x05, 0x8F, 0xAF, 0x4A, 0x8F, 0x60}));
    kit_wr16(cpu, kit_long(cpu, 0x7F36B7), cpu->a);                      // $81:D40D  STA $7F:36B7
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F36BB)));    // $81:D411  LDA $7F:36BB
    kit_and16<kNoFlags>(cpu, 0xFFCF);                                    // $81:D415  AND #$FFCF
    kit_wr16(cpu, kit_long(cpu, 0x7F36BB), cpu->a);                      // $81:D418  STA $7F:36BB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F36B7)));    // $81:D41C  LDA $7F:36B7
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $81:D420  AND #$001F
    kit_wr16(cpu, kit_dp_c(cpu, 0x81D40D, 0x4C), cpu->a);                // $81:D423  STA $4C
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:D425  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:D426  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:D427  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:D428  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:D429  ASL A
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D40D, 0x4C))); // $81:D42A  ORA $4C
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:D42C  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:D42D  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:D42E  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:D42F  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:D430  ASL A
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D40D, 0x4C))); // $81:D431  ORA $4C
    kit_wr16(cpu, kit_long(cpu, 0x7F36BF), cpu->a);                      // $81:D433  STA $7F:36BF
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F36B7)));    // $81:D437  LDA $7F:36B7
    kit_lsr_a16(cpu);                                                    // $81:D43B  LSR A
    kit_wr16(cpu, kit_long(cpu, 0x7F36C1), cpu->a);                      // $81:D43C  STA $7F:36C1
    KIT_RTS(0x81D440);                                                   // $81:D440  RTS
}
