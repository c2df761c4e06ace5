// A palette transform of SpritePaletteEffectBuffer. First pass (colours 0-74):
// (r / 4, g / 2, g / 2). Second pass (75-1733): (r / 2, 3g / 8, bits 10-12 of
// (c/4 + c/2) / 2 of the whole word). Then the tail run is copied
// (CODE_8199A9) and the fixed entries written (CODE_8199B9). dp $4C and $4E
// are scratch.
//
// Bytes reconstructed from the routine's steps; its block addresses and counts
// fix every instruction length and cycle.
//
// free bytes: $81:9A13 $81:9A1D $81:9A24 $81:9A39 $81:9A4D $81:9A5E $4C direct page, not absolute $004C (shortest)
// free bytes: $81:9A43 $81:9A47 $81:9A54 $81:9A58 $4E direct page, not absolute $004E (shortest)
// extent: $81:9A07-$9A71, the routine's stated addresses, up to the next label CODE_819A72
// stated at: $81:9A07 block
// stated at: $81:9A0A block
// stated at: $81:9A31 block
// stated at: $81:9A6B block
// stated at: $81:9A6B JSR CODE_8199A9
// stated at: $81:9A6E block
// stated at: $81:9A6E JSR CODE_8199B9
// stated at: $81:9A71 block
//
// precision: reconstructed
//
//   $81:9A07  A2 00 00     LDX #$0000              // cycles 3
//   $81:9A0A  BF CC 81 BC  LDA $BC:81CC,X          // cycles 64
//   $81:9A0E  29 1F 00     AND #$001F
//   $81:9A11  4A           LSR A
//   $81:9A12  4A           LSR A
//   $81:9A13  85 4C        STA $4C
//   $81:9A15  BF CC 81 BC  LDA $BC:81CC,X
//   $81:9A19  4A           LSR A
//   $81:9A1A  29 E0 01     AND #$01E0
//   $81:9A1D  04 4C        TSB $4C
//   $81:9A1F  0A           ASL A
//   $81:9A20  0A           ASL A
//   $81:9A21  0A           ASL A
//   $81:9A22  0A           ASL A
//   $81:9A23  0A           ASL A
//   $81:9A24  05 4C        ORA $4C
//   $81:9A26  9F 79 27 7F  STA $7F:2779,X
//   $81:9A2A  E8           INX
//   $81:9A2B  E8           INX
//   $81:9A2C  E0 96 00     CPX #$0096
//   $81:9A2F  D0 D9        BNE $9A0A
//   $81:9A31  BF CC 81 BC  LDA $BC:81CC,X          // cycles 94
//   $81:9A35  29 1F 00     AND #$001F
//   $81:9A38  4A           LSR A
//   $81:9A39  85 4C        STA $4C
//   $81:9A3B  BF CC 81 BC  LDA $BC:81CC,X
//   $81:9A3F  29 E0 03     AND #$03E0
//   $81:9A42  4A           LSR A
//   $81:9A43  85 4E        STA $4E
//   $81:9A45  4A           LSR A
//   $81:9A46  18           CLC
//   $81:9A47  65 4E        ADC $4E
//   $81:9A49  4A           LSR A
//   $81:9A4A  29 E0 03     AND #$03E0
//   $81:9A4D  04 4C        TSB $4C
//   $81:9A4F  BF CC 81 BC  LDA $BC:81CC,X
//   $81:9A53  4A           LSR A
//   $81:9A54  85 4E        STA $4E
//   $81:9A56  4A           LSR A
//   $81:9A57  18           CLC
//   $81:9A58  65 4E        ADC $4E
//   $81:9A5A  4A           LSR A
//   $81:9A5B  29 00 1C     AND #$1C00
//   $81:9A5E  05 4C        ORA $4C
//   $81:9A60  9F 79 27 7F  STA $7F:2779,X
//   $81:9A64  E8           INX
//   $81:9A65  E8           INX
//   $81:9A66  E0 8C 0D     CPX #$0D8C
//   $81:9A69  D0 C6        BNE $9A31
//   $81:9A6B  20 A9 99     JSR $99A9               // cycles 6
//   $81:9A6E  20 B9 99     JSR $99B9               // cycles 6
//   $81:9A71  6B           RTL                     // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_819A07_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_819A07_M0X0", 0x819A07);

    KIT_BLOCK(0x819A07, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $81:9A07  LDX #$0000

block_9A0A:
    KIT_BLOCK(0x819A0A, kit_cycles(kW16, kW16, {0xBF, 0x29, 0x4A, 0x4A, 0x85, 0xBF, 0x4A, 0x29, 0x04, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x05, 0x9F, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81CC)));  // $81:9A0A  LDA $BC:81CC,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $81:9A0E  AND #$001F
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9A11  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9A12  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0x819A0A, 0x4C), cpu->a);                // $81:9A13  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81CC)));  // $81:9A15  LDA $BC:81CC,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9A19  LSR A
    kit_and16<kNoFlags>(cpu, 0x01E0);                                    // $81:9A1A  AND #$01E0
    kit_tsb16<kNoFlags>(cpu, kit_dp_c(cpu, 0x819A0A, 0x4C));             // $81:9A1D  TSB $4C
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:9A1F  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:9A20  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:9A21  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:9A22  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:9A23  ASL A
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819A0A, 0x4C))); // $81:9A24  ORA $4C
    kit_wr16(cpu, kit_long_x(cpu, 0x7F2779), cpu->a);                    // $81:9A26  STA $7F:2779,X
    kit_inx16<kNoFlags>(cpu);                                            // $81:9A2A  INX
    kit_inx16<kNoFlags>(cpu);                                            // $81:9A2B  INX
    kit_cpx16<kFlagZ>(cpu, 0x0096);                                      // $81:9A2C  CPX #$0096
    if (kit_branch(cpu, 0x819A0A, !cpu->flag_z)) goto block_9A0A;        // $81:9A2F  BNE $9A0A

block_9A31:
    KIT_BLOCK(0x819A31, kit_cycles(kW16, kW16, {0xBF, 0x29, 0x4A, 0x85, 0xBF, 0x29, 0x4A, 0x85, 0x4A, 0x18, 0x65, 0x4A, 0x29, 0x04, 0xBF, 0x4A, 0x85, 0x4A, 0x18, 0x65, 0x4A, 0x29, 0x05, 0x9F, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81CC)));  // $81:9A31  LDA $BC:81CC,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $81:9A35  AND #$001F
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9A38  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0x819A31, 0x4C), cpu->a);                // $81:9A39  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81CC)));  // $81:9A3B  LDA $BC:81CC,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $81:9A3F  AND #$03E0
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9A42  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0x819A31, 0x4E), cpu->a);                // $81:9A43  STA $4E
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9A45  LSR A
    kit_clc(cpu);                                                        // $81:9A46  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819A31, 0x4E))); // $81:9A47  ADC $4E
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9A49  LSR A
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $81:9A4A  AND #$03E0
    kit_tsb16<kNoFlags>(cpu, kit_dp_c(cpu, 0x819A31, 0x4C));             // $81:9A4D  TSB $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81CC)));  // $81:9A4F  LDA $BC:81CC,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9A53  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0x819A31, 0x4E), cpu->a);                // $81:9A54  STA $4E
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9A56  LSR A
    kit_clc(cpu);                                                        // $81:9A57  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819A31, 0x4E))); // $81:9A58  ADC $4E
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9A5A  LSR A
    kit_and16<kNoFlags>(cpu, 0x1C00);                                    // $81:9A5B  AND #$1C00
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819A31, 0x4C))); // $81:9A5E  ORA $4C
    kit_wr16(cpu, kit_long_x(cpu, 0x7F2779), cpu->a);                    // $81:9A60  STA $7F:2779,X
    kit_inx16<kNoFlags>(cpu);                                            // $81:9A64  INX
    kit_inx16<kNoFlags>(cpu);                                            // $81:9A65  INX
    kit_cpx16(cpu, 0x0D8C);                                              // $81:9A66  CPX #$0D8C
    if (kit_branch(cpu, 0x819A31, !cpu->flag_z)) goto block_9A31;        // $81:9A69  BNE $9A31

    KIT_BLOCK(0x819A6B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_8199A9, 0x819A6B);                                 // $81:9A6B  JSR $99A9

    KIT_BLOCK(0x819A6E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_8199B9, 0x819A6E);                                 // $81:9A6E  JSR $99B9

    KIT_BLOCK(0x819A71, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x819A71);                                                   // $81:9A71  RTL
}
