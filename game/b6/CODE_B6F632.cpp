// Target X speed of the parrot buddy: d = DP $76 - its x ($0B19); the
// target $0F25 = 16 x d, capped at $0800 for d >= 0 and at $F800 for d < 0
// (-(16 x -d)), both limits tested by the sign of the 16-bit difference; RTS
// with X = the parrot's slot and A = the stored value.
//
// Bytes reconstructed from the routine's steps; its block starts and call sites
// fix every instruction length.
//
// free bytes: $B6:F632 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:F634 $76 direct page, not absolute $0076 (shortest)
// stated at: $B6:F63C block
// stated at: $B6:F645 block
// stated at: $B6:F648 block
// stated at: $B6:F64C block
// stated at: $B6:F65D block
// stated at: $B6:F660 block
//
// precision: reconstructed
//
//   $B6:F632  A6 82        LDX $82
//   $B6:F634  A5 76        LDA $76
//   $B6:F636  38           SEC
//   $B6:F637  FD 19 0B     SBC $0B19,X
//   $B6:F63A  30 10        BMI $F64C
//   $B6:F63C  0A           ASL A
//   $B6:F63D  0A           ASL A
//   $B6:F63E  0A           ASL A
//   $B6:F63F  0A           ASL A
//   $B6:F640  C9 00 08     CMP #$0800
//   $B6:F643  30 03        BMI $F648
//   $B6:F645  A9 00 08     LDA #$0800
//   $B6:F648  9D 25 0F     STA $0F25,X
//   $B6:F64B  60           RTS
//   $B6:F64C  49 FF FF     EOR #$FFFF
//   $B6:F64F  1A           INC A
//   $B6:F650  0A           ASL A
//   $B6:F651  0A           ASL A
//   $B6:F652  0A           ASL A
//   $B6:F653  0A           ASL A
//   $B6:F654  49 FF FF     EOR #$FFFF
//   $B6:F657  1A           INC A
//   $B6:F658  C9 00 F8     CMP #$F800
//   $B6:F65B  10 03        BPL $F660
//   $B6:F65D  A9 00 F8     LDA #$F800
//   $B6:F660  9D 25 0F     STA $0F25,X
//   $B6:F663  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F632_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F632_M0X0", 0xB6F632);

    KIT_BLOCK(0xB6F632, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0x38, 0xFD, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F632, 0x82))); // $B6:F632  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F632, 0x76))); // $B6:F634  LDA $76
    kit_sec(cpu);                                                        // $B6:F636  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F632, 0x0B19))); // $B6:F637  SBC $0B19,X
    if (kit_branch(cpu, 0xB6F632, cpu->flag_n)) goto block_F64C;         // $B6:F63A  BMI $F64C

    KIT_BLOCK(0xB6F63C, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0xC9, 0x30}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:F63C  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:F63D  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:F63E  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:F63F  ASL A
    kit_cmp16(cpu, 0x0800);                                              // $B6:F640  CMP #$0800
    if (kit_branch(cpu, 0xB6F63C, cpu->flag_n)) goto block_F648;         // $B6:F643  BMI $F648

    KIT_BLOCK(0xB6F645, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0800);                                              // $B6:F645  LDA #$0800

block_F648:
    KIT_BLOCK(0xB6F648, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $B6:F648  STA $0F25,X
    KIT_RTS(0xB6F64B);                                                   // $B6:F64B  RTS

block_F64C:
    KIT_BLOCK(0xB6F64C, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x0A, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0xC9, 0x10}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:F64C  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:F64F  INC A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:F650  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:F651  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:F652  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:F653  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:F654  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:F657  INC A
    kit_cmp16(cpu, 0xF800);                                              // $B6:F658  CMP #$F800
    if (kit_branch(cpu, 0xB6F64C, !cpu->flag_n)) goto block_F660;        // $B6:F65B  BPL $F660

    KIT_BLOCK(0xB6F65D, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xF800);                                              // $B6:F65D  LDA #$F800

block_F660:
    KIT_BLOCK(0xB6F660, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $B6:F660  STA $0F25,X
    KIT_RTS(0xB6F663);                                                   // $B6:F663  RTS
}
