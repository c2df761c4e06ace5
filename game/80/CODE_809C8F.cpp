// Holds the scroll words inside the level's limits: camera x between $1B23
// and $1B25, camera y at least 0 and, unless SceneMode is 9, at most $0200
// (each test the sign of a difference). A clamp clears the word beside the
// camera word ($0889 or $0897); the approach accumulators are not touched.
//
// The instructions below are reconstructed from the routine's blocks, steps
// and base cycle counts.
//
// free bytes: $80:9CBA $32 direct page, not absolute $0032 (shortest)
// free bytes: $80:9C9D $80:9CB8 BRA, not JMP (shortest)
// stated at: $80:9C8F block
// stated at: $80:9C97 block
// stated at: $80:9C9F block
// stated at: $80:9CA7 block
// stated at: $80:9CAD block
// stated at: $80:9CB2 block
// stated at: $80:9CBA block
// stated at: $80:9CC1 block
// stated at: $80:9CC9 block
// stated at: $80:9CCF block
//
// precision: reconstructed
//
//   $80:9C8F  AD 23 1B     LDA $1B23  // cycles 12
//   $80:9C92  CD 8B 08     CMP $088B
//   $80:9C95  30 08        BMI $9C9F
//   $80:9C97  8D 8B 08     STA $088B  // cycles 13
//   $80:9C9A  9C 89 08     STZ $0889
//   $80:9C9D  80 0E        BRA $9CAD
//   $80:9C9F  AD 25 1B     LDA $1B25  // cycles 12
//   $80:9CA2  CD 8B 08     CMP $088B
//   $80:9CA5  10 06        BPL $9CAD
//   $80:9CA7  8D 8B 08     STA $088B  // cycles 10
//   $80:9CAA  9C 89 08     STZ $0889
//   $80:9CAD  AD 95 08     LDA $0895  // cycles 7
//   $80:9CB0  10 08        BPL $9CBA
//   $80:9CB2  9C 95 08     STZ $0895  // cycles 13
//   $80:9CB5  9C 97 08     STZ $0897
//   $80:9CB8  80 15        BRA $9CCF
//   $80:9CBA  A5 32        LDA $32  // cycles 9
//   $80:9CBC  C9 09 00     CMP #$0009
//   $80:9CBF  F0 0E        BEQ $9CCF
//   $80:9CC1  A9 00 02     LDA #$0200  // cycles 10
//   $80:9CC4  CD 95 08     CMP $0895
//   $80:9CC7  10 06        BPL $9CCF
//   $80:9CC9  8D 95 08     STA $0895  // cycles 10
//   $80:9CCC  9C 97 08     STZ $0897
//   $80:9CCF  60           RTS  // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809C8F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809C8F_M0X0", 0x809C8F);

    KIT_BLOCK(0x809C8F, kit_cycles(kW16, kW16, {0xAD, 0xCD, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B23)));       // $80:9C8F  LDA $1B23
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $80:9C92  CMP $088B
    if (kit_branch(cpu, 0x809C8F, cpu->flag_n)) goto block_9C9F;         // $80:9C95  BMI $9C9F

    KIT_BLOCK(0x809C97, kit_cycles(kW16, kW16, {0x8D, 0x9C, 0x80}));
    kit_wr16(cpu, kit_abs(cpu, 0x088B), cpu->a);                         // $80:9C97  STA $088B
    kit_wr16(cpu, kit_abs(cpu, 0x0889), 0);                              // $80:9C9A  STZ $0889
    goto block_9CAD;                                                     // $80:9C9D  BRA $9CAD

block_9C9F:
    KIT_BLOCK(0x809C9F, kit_cycles(kW16, kW16, {0xAD, 0xCD, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B25)));       // $80:9C9F  LDA $1B25
    kit_cmp16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $80:9CA2  CMP $088B
    if (kit_branch(cpu, 0x809C9F, !cpu->flag_n)) goto block_9CAD;        // $80:9CA5  BPL $9CAD

    KIT_BLOCK(0x809CA7, kit_cycles(kW16, kW16, {0x8D, 0x9C}));
    kit_wr16(cpu, kit_abs(cpu, 0x088B), cpu->a);                         // $80:9CA7  STA $088B
    kit_wr16(cpu, kit_abs(cpu, 0x0889), 0);                              // $80:9CAA  STZ $0889

block_9CAD:
    KIT_BLOCK(0x809CAD, kit_cycles(kW16, kW16, {0xAD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));                 // $80:9CAD  LDA $0895
    if (kit_branch(cpu, 0x809CAD, !cpu->flag_n)) goto block_9CBA;        // $80:9CB0  BPL $9CBA

    KIT_BLOCK(0x809CB2, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x80}));
    kit_wr16(cpu, kit_abs(cpu, 0x0895), 0);                              // $80:9CB2  STZ $0895
    kit_wr16(cpu, kit_abs(cpu, 0x0897), 0);                              // $80:9CB5  STZ $0897
    goto block_9CCF;                                                     // $80:9CB8  BRA $9CCF

block_9CBA:
    KIT_BLOCK(0x809CBA, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809CBA, 0x32))); // $80:9CBA  LDA $32
    kit_cmp16(cpu, 0x0009);                                              // $80:9CBC  CMP #$0009
    if (kit_branch(cpu, 0x809CBA, cpu->flag_z)) goto block_9CCF;         // $80:9CBF  BEQ $9CCF

    KIT_BLOCK(0x809CC1, kit_cycles(kW16, kW16, {0xA9, 0xCD, 0x10}));
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $80:9CC1  LDA #$0200
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));                 // $80:9CC4  CMP $0895
    if (kit_branch(cpu, 0x809CC1, !cpu->flag_n)) goto block_9CCF;        // $80:9CC7  BPL $9CCF

    KIT_BLOCK(0x809CC9, kit_cycles(kW16, kW16, {0x8D, 0x9C}));
    kit_wr16(cpu, kit_abs(cpu, 0x0895), cpu->a);                         // $80:9CC9  STA $0895
    kit_wr16(cpu, kit_abs(cpu, 0x0897), 0);                              // $80:9CCC  STZ $0897

block_9CCF:
    KIT_BLOCK(0x809CCF, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x809CCF);                                                   // $80:9CCF  RTS
}
