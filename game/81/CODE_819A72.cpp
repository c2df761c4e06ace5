// A palette transform of SpritePaletteEffectBuffer. First pass (colours 0-74)
// as CODE_819A07's: (r / 4, g / 2, g / 2). Second pass (75-1733): (r/2 + r/8 +
// 4, 5g/8 + 3, 5b/8 + 3); the red offset is added with the carry of the sum
// before it (always 0), the green and blue offsets after a CLC. Then the tail
// run is copied (CODE_8199A9) and the fixed entries written (CODE_8199B9).
//
// Bytes reconstructed from the routine's steps; its block addresses and counts
// fix every instruction length and cycle.
//
// free bytes: $81:9A7E $81:9A88 $81:9A8F $81:9AA4 $81:9AA9 $81:9AAE $4C direct page, not absolute $004C (shortest)
// free bytes: $81:9AC6 $81:9ADE $4C direct page, not absolute $004C (shortest)
// free bytes: $81:9AB8 $81:9ABD $81:9AD0 $81:9AD5 $4E direct page, not absolute $004E (shortest)
// extent: $81:9A72-$9AF1, the routine's stated addresses, up to the next label CODE_819AF2
// stated at: $81:9A72 block
// stated at: $81:9A75 block
// stated at: $81:9A9C block
// stated at: $81:9AEB block
// stated at: $81:9AEB JSR CODE_8199A9
// stated at: $81:9AEE block
// stated at: $81:9AEE JSR CODE_8199B9
// stated at: $81:9AF1 block
//
// precision: reconstructed
//
//   $81:9A72  A2 00 00     LDX #$0000              // cycles 3
//   $81:9A75  BF CC 81 BC  LDA $BC:81CC,X          // cycles 64
//   $81:9A79  29 1F 00     AND #$001F
//   $81:9A7C  4A           LSR A
//   $81:9A7D  4A           LSR A
//   $81:9A7E  85 4C        STA $4C
//   $81:9A80  BF CC 81 BC  LDA $BC:81CC,X
//   $81:9A84  4A           LSR A
//   $81:9A85  29 E0 01     AND #$01E0
//   $81:9A88  04 4C        TSB $4C
//   $81:9A8A  0A           ASL A
//   $81:9A8B  0A           ASL A
//   $81:9A8C  0A           ASL A
//   $81:9A8D  0A           ASL A
//   $81:9A8E  0A           ASL A
//   $81:9A8F  05 4C        ORA $4C
//   $81:9A91  9F 79 27 7F  STA $7F:2779,X
//   $81:9A95  E8           INX
//   $81:9A96  E8           INX
//   $81:9A97  E0 96 00     CPX #$0096
//   $81:9A9A  D0 D9        BNE $9A75
//   $81:9A9C  BF CC 81 BC  LDA $BC:81CC,X          // cycles 124
//   $81:9AA0  29 1F 00     AND #$001F
//   $81:9AA3  4A           LSR A
//   $81:9AA4  85 4C        STA $4C
//   $81:9AA6  4A           LSR A
//   $81:9AA7  4A           LSR A
//   $81:9AA8  18           CLC
//   $81:9AA9  65 4C        ADC $4C
//   $81:9AAB  69 04 00     ADC #$0004
//   $81:9AAE  85 4C        STA $4C
//   $81:9AB0  BF CC 81 BC  LDA $BC:81CC,X
//   $81:9AB4  29 E0 03     AND #$03E0
//   $81:9AB7  4A           LSR A
//   $81:9AB8  85 4E        STA $4E
//   $81:9ABA  4A           LSR A
//   $81:9ABB  4A           LSR A
//   $81:9ABC  18           CLC
//   $81:9ABD  65 4E        ADC $4E
//   $81:9ABF  18           CLC
//   $81:9AC0  69 60 00     ADC #$0060
//   $81:9AC3  29 E0 03     AND #$03E0
//   $81:9AC6  04 4C        TSB $4C
//   $81:9AC8  BF CC 81 BC  LDA $BC:81CC,X
//   $81:9ACC  29 00 7C     AND #$7C00
//   $81:9ACF  4A           LSR A
//   $81:9AD0  85 4E        STA $4E
//   $81:9AD2  4A           LSR A
//   $81:9AD3  4A           LSR A
//   $81:9AD4  18           CLC
//   $81:9AD5  65 4E        ADC $4E
//   $81:9AD7  18           CLC
//   $81:9AD8  69 00 0C     ADC #$0C00
//   $81:9ADB  29 00 7C     AND #$7C00
//   $81:9ADE  05 4C        ORA $4C
//   $81:9AE0  9F 79 27 7F  STA $7F:2779,X
//   $81:9AE4  E8           INX
//   $81:9AE5  E8           INX
//   $81:9AE6  E0 8C 0D     CPX #$0D8C
//   $81:9AE9  D0 B1        BNE $9A9C
//   $81:9AEB  20 A9 99     JSR $99A9               // cycles 6
//   $81:9AEE  20 B9 99     JSR $99B9               // cycles 6
//   $81:9AF1  6B           RTL                     // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_819A72_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_819A72_M0X0", 0x819A72);

    KIT_BLOCK(0x819A72, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $81:9A72  LDX #$0000

block_9A75:
    KIT_BLOCK(0x819A75, kit_cycles(kW16, kW16, {0xBF, 0x29, 0x4A, 0x4A, 0x85, 0xBF, 0x4A, 0x29, 0x04, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x05, 0x9F, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81CC)));  // $81:9A75  LDA $BC:81CC,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $81:9A79  AND #$001F
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9A7C  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9A7D  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0x819A75, 0x4C), cpu->a);                // $81:9A7E  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81CC)));  // $81:9A80  LDA $BC:81CC,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9A84  LSR A
    kit_and16<kNoFlags>(cpu, 0x01E0);                                    // $81:9A85  AND #$01E0
    kit_tsb16<kNoFlags>(cpu, kit_dp_c(cpu, 0x819A75, 0x4C));             // $81:9A88  TSB $4C
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:9A8A  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:9A8B  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:9A8C  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:9A8D  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:9A8E  ASL A
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819A75, 0x4C))); // $81:9A8F  ORA $4C
    kit_wr16(cpu, kit_long_x(cpu, 0x7F2779), cpu->a);                    // $81:9A91  STA $7F:2779,X
    kit_inx16<kNoFlags>(cpu);                                            // $81:9A95  INX
    kit_inx16<kNoFlags>(cpu);                                            // $81:9A96  INX
    kit_cpx16<kFlagZ>(cpu, 0x0096);                                      // $81:9A97  CPX #$0096
    if (kit_branch(cpu, 0x819A75, !cpu->flag_z)) goto block_9A75;        // $81:9A9A  BNE $9A75

block_9A9C:
    KIT_BLOCK(0x819A9C, kit_cycles(kW16, kW16, {0xBF, 0x29, 0x4A, 0x85, 0x4A, 0x4A, 0x18, 0x65, 0x69, 0x85, 0xBF, 0x29, 0x4A, 0x85, 0x4A, 0x4A, 0x18, 0x65, 0x18, 0x69, 0x29, 0x04, 0xBF, 0x29, 0x4A, 0x85, 0x4A, 0x4A, 0x18, 0x65, 0x18, 0x69, 0x29, 0x05, 0x9F, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81CC)));  // $81:9A9C  LDA $BC:81CC,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $81:9AA0  AND #$001F
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9AA3  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0x819A9C, 0x4C), cpu->a);                // $81:9AA4  STA $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9AA6  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9AA7  LSR A
    kit_clc(cpu);                                                        // $81:9AA8  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819A9C, 0x4C))); // $81:9AA9  ADC $4C
    kit_adc16<kNoFlags>(cpu, 0x0004);                                    // $81:9AAB  ADC #$0004
    kit_wr16(cpu, kit_dp_c(cpu, 0x819A9C, 0x4C), cpu->a);                // $81:9AAE  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81CC)));  // $81:9AB0  LDA $BC:81CC,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $81:9AB4  AND #$03E0
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9AB7  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0x819A9C, 0x4E), cpu->a);                // $81:9AB8  STA $4E
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9ABA  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9ABB  LSR A
    kit_clc(cpu);                                                        // $81:9ABC  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819A9C, 0x4E))); // $81:9ABD  ADC $4E
    kit_clc(cpu);                                                        // $81:9ABF  CLC
    kit_adc16<kNoFlags>(cpu, 0x0060);                                    // $81:9AC0  ADC #$0060
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $81:9AC3  AND #$03E0
    kit_tsb16<kNoFlags>(cpu, kit_dp_c(cpu, 0x819A9C, 0x4C));             // $81:9AC6  TSB $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81CC)));  // $81:9AC8  LDA $BC:81CC,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $81:9ACC  AND #$7C00
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9ACF  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0x819A9C, 0x4E), cpu->a);                // $81:9AD0  STA $4E
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9AD2  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9AD3  LSR A
    kit_clc(cpu);                                                        // $81:9AD4  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819A9C, 0x4E))); // $81:9AD5  ADC $4E
    kit_clc(cpu);                                                        // $81:9AD7  CLC
    kit_adc16<kFlagV>(cpu, 0x0C00);                                      // $81:9AD8  ADC #$0C00
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $81:9ADB  AND #$7C00
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819A9C, 0x4C))); // $81:9ADE  ORA $4C
    kit_wr16(cpu, kit_long_x(cpu, 0x7F2779), cpu->a);                    // $81:9AE0  STA $7F:2779,X
    kit_inx16<kNoFlags>(cpu);                                            // $81:9AE4  INX
    kit_inx16<kNoFlags>(cpu);                                            // $81:9AE5  INX
    kit_cpx16(cpu, 0x0D8C);                                              // $81:9AE6  CPX #$0D8C
    if (kit_branch(cpu, 0x819A9C, !cpu->flag_z)) goto block_9A9C;        // $81:9AE9  BNE $9A9C

    KIT_BLOCK(0x819AEB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_8199A9, 0x819AEB);                                 // $81:9AEB  JSR $99A9

    KIT_BLOCK(0x819AEE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_8199B9, 0x819AEE);                                 // $81:9AEE  JSR $99B9

    KIT_BLOCK(0x819AF1, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x819AF1);                                                   // $81:9AF1  RTL
}
