// Marks the current sprite's placement entry n as used for good: ORs the
// PlacementMaskTable byte of n AND 7 ($BC:BC5B, read as a word, high byte
// dropped) into PlacementUsedBits byte n >> 3 (a word store that writes the
// next byte back unchanged). An index with bit 15 set writes nothing. The
// bytes are reconstructed from the routine's steps.
//
// free bytes: $BC:BC37 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BC:BC49 $BC:BC55 $76 direct page, not absolute $0076 (shortest)
// stated at: $BC:BC37 block
// stated at: $BC:BC3E block
// stated at: $BC:BC5A block
// stated at: $BC:BC5A RTL
//
// precision: reconstructed
//
//   $BC:BC37  A4 82        LDY $82  // cycles 11
//   $BC:BC39  B9 FD 15     LDA $15FD,Y
//   $BC:BC3C  30 1C        BMI $BC5A
//   $BC:BC3E  29 07 00     AND #$0007  // cycles 46
//   $BC:BC41  AA           TAX
//   $BC:BC42  BF 5B BC BC  LDA $BC:BC5B,X
//   $BC:BC46  29 FF 00     AND #$00FF
//   $BC:BC49  85 76        STA $76
//   $BC:BC4B  B9 FD 15     LDA $15FD,Y
//   $BC:BC4E  4A           LSR A
//   $BC:BC4F  4A           LSR A
//   $BC:BC50  4A           LSR A
//   $BC:BC51  AA           TAX
//   $BC:BC52  BD 2B 1A     LDA $1A2B,X
//   $BC:BC55  05 76        ORA $76
//   $BC:BC57  9D 2B 1A     STA $1A2B,X
//   $BC:BC5A  6B           RTL  // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCBC37_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCBC37_M0X0", 0xBCBC37);

    KIT_BLOCK(0xBCBC37, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x30}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCBC37, 0x82))); // $BC:BC37  LDY $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCBC37, 0x15FD)));  // $BC:BC39  LDA $15FD,Y
    if (kit_branch(cpu, 0xBCBC37, cpu->flag_n)) goto block_BC5A;         // $BC:BC3C  BMI $BC5A

    KIT_BLOCK(0xBCBC3E, kit_cycles(kW16, kW16, {0x29, 0xAA, 0xBF, 0x29, 0x85, 0xB9, 0x4A, 0x4A, 0x4A, 0xAA, 0xBD, 0x05, 0x9D}));
    kit_and16<kNoFlags>(cpu, 0x0007);                                    // $BC:BC3E  AND #$0007
    kit_tax16<kNoFlags>(cpu);                                            // $BC:BC41  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCBC5B)));  // $BC:BC42  LDA $BC:BC5B,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BC:BC46  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCBC3E, 0x76), cpu->a);                // $BC:BC49  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCBC3E, 0x15FD))); // $BC:BC4B  LDA $15FD,Y
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BC:BC4E  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BC:BC4F  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $BC:BC50  LSR A
    kit_tax16<kNoFlags>(cpu);                                            // $BC:BC51  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCBC3E, 0x1A2B))); // $BC:BC52  LDA $1A2B,X
    kit_ora16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCBC3E, 0x76)));        // $BC:BC55  ORA $76
    kit_wr16(cpu, kit_abs_x(cpu, 0x1A2B), cpu->a);                       // $BC:BC57  STA $1A2B,X

block_BC5A:
    KIT_BLOCK(0xBCBC5A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBCBC5A);                                                   // $BC:BC5A  RTL
}
