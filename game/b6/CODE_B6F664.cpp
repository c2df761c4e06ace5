// Target Y speed of the parrot buddy: d = DP $78 - its y ($0BC1); the
// target $0F8D = 16 x d, capped at $0800 for d >= 0 and at $F800 for d < 0
// (-(16 x -d)), both limits tested by the sign of the 16-bit difference; RTS
// with X = the parrot's slot and A = the stored value.
//
// Bytes reconstructed from the routine's steps; its block starts and call sites
// fix every instruction length.
//
// free bytes: $B6:F664 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:F666 $78 direct page, not absolute $0078 (shortest)
// stated at: $B6:F66E block
// stated at: $B6:F677 block
// stated at: $B6:F67A block
// stated at: $B6:F67E block
// stated at: $B6:F68F block
// stated at: $B6:F692 block
//
// precision: reconstructed
//
//   $B6:F664  A6 82        LDX $82
//   $B6:F666  A5 78        LDA $78
//   $B6:F668  38           SEC
//   $B6:F669  FD C1 0B     SBC $0BC1,X
//   $B6:F66C  30 10        BMI $F67E
//   $B6:F66E  0A           ASL A
//   $B6:F66F  0A           ASL A
//   $B6:F670  0A           ASL A
//   $B6:F671  0A           ASL A
//   $B6:F672  C9 00 08     CMP #$0800
//   $B6:F675  30 03        BMI $F67A
//   $B6:F677  A9 00 08     LDA #$0800
//   $B6:F67A  9D 8D 0F     STA $0F8D,X
//   $B6:F67D  60           RTS
//   $B6:F67E  49 FF FF     EOR #$FFFF
//   $B6:F681  1A           INC A
//   $B6:F682  0A           ASL A
//   $B6:F683  0A           ASL A
//   $B6:F684  0A           ASL A
//   $B6:F685  0A           ASL A
//   $B6:F686  49 FF FF     EOR #$FFFF
//   $B6:F689  1A           INC A
//   $B6:F68A  C9 00 F8     CMP #$F800
//   $B6:F68D  10 03        BPL $F692
//   $B6:F68F  A9 00 F8     LDA #$F800
//   $B6:F692  9D 8D 0F     STA $0F8D,X
//   $B6:F695  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F664_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F664_M0X0", 0xB6F664);

    KIT_BLOCK(0xB6F664, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0x38, 0xFD, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F664, 0x82))); // $B6:F664  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F664, 0x78))); // $B6:F666  LDA $78
    kit_sec(cpu);                                                        // $B6:F668  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F664, 0x0BC1))); // $B6:F669  SBC $0BC1,X
    if (kit_branch(cpu, 0xB6F664, cpu->flag_n)) goto block_F67E;         // $B6:F66C  BMI $F67E

    KIT_BLOCK(0xB6F66E, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0xC9, 0x30}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:F66E  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:F66F  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:F670  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:F671  ASL A
    kit_cmp16(cpu, 0x0800);                                              // $B6:F672  CMP #$0800
    if (kit_branch(cpu, 0xB6F66E, cpu->flag_n)) goto block_F67A;         // $B6:F675  BMI $F67A

    KIT_BLOCK(0xB6F677, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0800);                                              // $B6:F677  LDA #$0800

block_F67A:
    KIT_BLOCK(0xB6F67A, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a);                       // $B6:F67A  STA $0F8D,X
    KIT_RTS(0xB6F67D);                                                   // $B6:F67D  RTS

block_F67E:
    KIT_BLOCK(0xB6F67E, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x0A, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0xC9, 0x10}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:F67E  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:F681  INC A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:F682  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:F683  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:F684  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:F685  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:F686  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:F689  INC A
    kit_cmp16(cpu, 0xF800);                                              // $B6:F68A  CMP #$F800
    if (kit_branch(cpu, 0xB6F67E, !cpu->flag_n)) goto block_F692;        // $B6:F68D  BPL $F692

    KIT_BLOCK(0xB6F68F, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xF800);                                              // $B6:F68F  LDA #$F800

block_F692:
    KIT_BLOCK(0xB6F692, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a);                       // $B6:F692  STA $0F8D,X
    KIT_RTS(0xB6F695);                                                   // $B6:F695  RTS
}
