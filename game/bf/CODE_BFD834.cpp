// Lifetime tick of a timed bunch: the countdown drops by 1; negative: RTL
// with N set (the lifetime is over). Below 120 the bunch blinks by bit 3
// of the countdown: hidden phase saves a non-zero display frame and clears
// it, shown phase puts the saved frame back where the frame is 0. The LSR
// before the final RTL leaves N clear.
//
// free bytes: $BF:D834 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:D853 BRA, not JMP (shortest)
// stated at: $BF:D834 block
// stated at: $BF:D83B block
// stated at: $BF:D843 block
// stated at: $BF:D848 block
// stated at: $BF:D84D block
// stated at: $BF:D855 block
// stated at: $BF:D85A block
// stated at: $BF:D860 block
// stated at: $BF:D860 LSR
// stated at: $BF:D861 block
// stated at: $BF:D861 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its nine blocks and the
// LSR at $D860 fix every instruction length.
//
//   $BF:D834  A6 82        LDX $82
//   $BF:D836  DE BD 0E     DEC $0EBD,X
//   $BF:D839  30 26        BMI $D861
//   $BF:D83B  BD BD 0E     LDA $0EBD,X
//   $BF:D83E  C9 78 00     CMP #$0078
//   $BF:D841  B0 1D        BCS $D860
//   $BF:D843  29 08 00     AND #$0008
//   $BF:D846  F0 0D        BEQ $D855
//   $BF:D848  BD 11 0D     LDA $0D11,X
//   $BF:D84B  D0 13        BNE $D860
//   $BF:D84D  BD 59 0F     LDA $0F59,X
//   $BF:D850  9D 11 0D     STA $0D11,X
//   $BF:D853  80 0B        BRA $D860
//   $BF:D855  BD 11 0D     LDA $0D11,X
//   $BF:D858  F0 06        BEQ $D860
//   $BF:D85A  9D 59 0F     STA $0F59,X
//   $BF:D85D  9E 11 0D     STZ $0D11,X
//   $BF:D860  4A           LSR A
//   $BF:D861  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD834_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD834_M0X0", 0xBFD834);

    KIT_BLOCK(0xBFD834, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD834, 0x82))); // $BF:D834  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x0EBD));                              // $BF:D836  DEC $0EBD,X
    if (kit_branch(cpu, 0xBFD834, cpu->flag_n)) goto block_D861;         // $BF:D839  BMI $D861

    KIT_BLOCK(0xBFD83B, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD83B, 0x0EBD))); // $BF:D83B  LDA $0EBD,X
    kit_cmp16<kFlagC>(cpu, 0x0078);                                      // $BF:D83E  CMP #$0078
    if (kit_branch(cpu, 0xBFD83B, cpu->flag_c)) goto block_D860;         // $BF:D841  BCS $D860

    KIT_BLOCK(0xBFD843, kit_cycles(kW16, kW16, {0x29, 0xF0}));
    kit_and16<kFlagZ>(cpu, 0x0008);                                      // $BF:D843  AND #$0008
    if (kit_branch(cpu, 0xBFD843, cpu->flag_z)) goto block_D855;         // $BF:D846  BEQ $D855

    KIT_BLOCK(0xBFD848, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD848, 0x0D11))); // $BF:D848  LDA $0D11,X
    if (kit_branch(cpu, 0xBFD848, !cpu->flag_z)) goto block_D860;        // $BF:D84B  BNE $D860

    KIT_BLOCK(0xBFD84D, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD84D, 0x0F59)));  // $BF:D84D  LDA $0F59,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $BF:D850  STA $0D11,X
    goto block_D860;                                                     // $BF:D853  BRA $D860

block_D855:
    KIT_BLOCK(0xBFD855, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD855, 0x0D11))); // $BF:D855  LDA $0D11,X
    if (kit_branch(cpu, 0xBFD855, cpu->flag_z)) goto block_D860;         // $BF:D858  BEQ $D860

    KIT_BLOCK(0xBFD85A, kit_cycles(kW16, kW16, {0x9D, 0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F59), cpu->a);                       // $BF:D85A  STA $0F59,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $BF:D85D  STZ $0D11,X

block_D860:
    KIT_BLOCK(0xBFD860, kit_cycles(kW16, kW16, {0x4A}));
    kit_lsr_a16(cpu);                                                    // $BF:D860  LSR A

block_D861:
    KIT_BLOCK(0xBFD861, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD861);                                                   // $BF:D861  RTL
}
