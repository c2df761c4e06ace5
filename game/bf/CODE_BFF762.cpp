// Signed scaling by the radius for the circular positioning: A = a sine
// entry whose sign is the N flag the lookup left (the routine branches on N,
// never tests A), dp $76 = radius x 256. The magnitude ORed with dp $76 is
// stored as one word at $4202 (multiplicand, then the multiplier that starts
// the product); the product is read twice at $4216 and the second reading
// kept; its high byte is the result, negated again for a negative factor.
// X and Y are kept.
//
// Bytes reconstructed from the routine's steps. It has no call and no table
// jump: its stated extent and its two stated RTS addresses ($BF:F77B ending
// the negative path, $BF:F78B the other) fix the lengths.
// extent: $BF:F762-$F78B, the routine's stated addresses
// free bytes: none
// stated at: $BF:F77B RTS
//
// precision: reconstructed
//
//   $BF:F762  10 18        BPL $F77C
//   $BF:F764  49 FF FF     EOR #$FFFF
//   $BF:F767  1A           INC A
//   $BF:F768  05 76        ORA $76
//   $BF:F76A  8D 02 42     STA $4202
//   $BF:F76D  AD 16 42     LDA $4216
//   $BF:F770  AD 16 42     LDA $4216
//   $BF:F773  EB           XBA
//   $BF:F774  29 FF 00     AND #$00FF
//   $BF:F777  49 FF FF     EOR #$FFFF
//   $BF:F77A  1A           INC A
//   $BF:F77B  60           RTS
//   $BF:F77C  05 76        ORA $76
//   $BF:F77E  8D 02 42     STA $4202
//   $BF:F781  AD 16 42     LDA $4216
//   $BF:F784  AD 16 42     LDA $4216
//   $BF:F787  EB           XBA
//   $BF:F788  29 FF 00     AND #$00FF
//   $BF:F78B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF762_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF762_M0X0", 0xBFF762);

    KIT_BLOCK(0xBFF762, kit_cycles(kW16, kW16, {0x10}));
    if (kit_branch(cpu, 0xBFF762, !cpu->flag_n)) goto block_F77C;        // $BF:F762  BPL $F77C

    KIT_BLOCK(0xBFF764, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x05, 0x8D, 0xAD, 0xAD, 0xEB, 0x29, 0x49, 0x1A, 0x60}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:F764  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:F767  INC A
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF764, 0x76))); // $BF:F768  ORA $76
    kit_wr16(cpu, kit_abs(cpu, 0x4202), cpu->a);                         // $BF:F76A  STA $4202
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));       // $BF:F76D  LDA $4216
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));       // $BF:F770  LDA $4216
    kit_xba<kNoFlags>(cpu);                                              // $BF:F773  XBA
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:F774  AND #$00FF
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:F777  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:F77A  INC A
    KIT_RTS(0xBFF77B);                                                   // $BF:F77B  RTS

block_F77C:
    KIT_BLOCK(0xBFF77C, kit_cycles(kW16, kW16, {0x05, 0x8D, 0xAD, 0xAD, 0xEB, 0x29, 0x60}));
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF77C, 0x76))); // $BF:F77C  ORA $76
    kit_wr16(cpu, kit_abs(cpu, 0x4202), cpu->a);                         // $BF:F77E  STA $4202
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));       // $BF:F781  LDA $4216
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));       // $BF:F784  LDA $4216
    kit_xba<kNoFlags>(cpu);                                              // $BF:F787  XBA
    kit_and16(cpu, 0x00FF);                                              // $BF:F788  AND #$00FF
    KIT_RTS(0xBFF78B);                                                   // $BF:F78B  RTS
}
