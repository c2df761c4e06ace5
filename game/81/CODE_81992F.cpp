// The channel transform of SpritePaletteEffectBuffer. Head run (colours 0-74):
// (floor(5r / 16), g', g') with g' = floor(5g / 8) mod 16, the four-bit mask
// $01E0 wrapping for g >= 26. Main run (75-1733): (r >> 1, g >> 1, (b >> 1) +
// (g >> 1)). The source blue and bit 15 do not reach the head run, bit 15 not
// the main run. Then the tail run is copied (CODE_8199A9 with X = $0D8C) and
// the fixed entries written (CODE_8199B9). dp $4C and $4E are scratch.
//
// Bytes reconstructed from the routine's steps; its block addresses and counts
// fix every instruction length and cycle.
//
// free bytes: $81:993C $81:9941 $81:9951 $81:9956 $81:9988 $81:9993 $4E direct page, not absolute $004E (shortest)
// free bytes: $81:9947 $81:995B $81:9962 $81:9977 $81:9981 $81:9995 $4C direct page, not absolute $004C (shortest)
// extent: $81:992F-$99A8, the routine's stated addresses, up to the next label CODE_8199A9
// stated at: $81:992F block
// stated at: $81:9932 block
// stated at: $81:996F block
// stated at: $81:99A2 block
// stated at: $81:99A2 JSR CODE_8199A9
// stated at: $81:99A5 block
// stated at: $81:99A5 JSR CODE_8199B9
// stated at: $81:99A8 block
//
// precision: reconstructed
//
//   $81:992F  A2 00 00     LDX #$0000              // cycles 3
//   $81:9932  BF CC 81 BC  LDA $BC:81CC,X          // cycles 104
//   $81:9936  29 1F 00     AND #$001F
//   $81:9939  EB           XBA
//   $81:993A  4A           LSR A
//   $81:993B  4A           LSR A
//   $81:993C  85 4E        STA $4E
//   $81:993E  4A           LSR A
//   $81:993F  4A           LSR A
//   $81:9940  18           CLC
//   $81:9941  65 4E        ADC $4E
//   $81:9943  EB           XBA
//   $81:9944  29 1F 00     AND #$001F
//   $81:9947  85 4C        STA $4C
//   $81:9949  BF CC 81 BC  LDA $BC:81CC,X
//   $81:994D  29 E0 03     AND #$03E0
//   $81:9950  4A           LSR A
//   $81:9951  85 4E        STA $4E
//   $81:9953  4A           LSR A
//   $81:9954  4A           LSR A
//   $81:9955  18           CLC
//   $81:9956  65 4E        ADC $4E
//   $81:9958  29 E0 01     AND #$01E0
//   $81:995B  04 4C        TSB $4C
//   $81:995D  0A           ASL A
//   $81:995E  0A           ASL A
//   $81:995F  0A           ASL A
//   $81:9960  0A           ASL A
//   $81:9961  0A           ASL A
//   $81:9962  05 4C        ORA $4C
//   $81:9964  9F 79 27 7F  STA $7F:2779,X
//   $81:9968  E8           INX
//   $81:9969  E8           INX
//   $81:996A  E0 96 00     CPX #$0096
//   $81:996D  D0 C3        BNE $9932
//   $81:996F  BF CC 81 BC  LDA $BC:81CC,X          // cycles 83
//   $81:9973  29 1F 00     AND #$001F
//   $81:9976  4A           LSR A
//   $81:9977  85 4C        STA $4C
//   $81:9979  BF CC 81 BC  LDA $BC:81CC,X
//   $81:997D  4A           LSR A
//   $81:997E  29 E0 01     AND #$01E0
//   $81:9981  04 4C        TSB $4C
//   $81:9983  0A           ASL A
//   $81:9984  0A           ASL A
//   $81:9985  0A           ASL A
//   $81:9986  0A           ASL A
//   $81:9987  0A           ASL A
//   $81:9988  85 4E        STA $4E
//   $81:998A  BF CC 81 BC  LDA $BC:81CC,X
//   $81:998E  4A           LSR A
//   $81:998F  29 00 3C     AND #$3C00
//   $81:9992  18           CLC
//   $81:9993  65 4E        ADC $4E
//   $81:9995  05 4C        ORA $4C
//   $81:9997  9F 79 27 7F  STA $7F:2779,X
//   $81:999B  E8           INX
//   $81:999C  E8           INX
//   $81:999D  E0 8C 0D     CPX #$0D8C
//   $81:99A0  D0 CD        BNE $996F
//   $81:99A2  20 A9 99     JSR $99A9               // cycles 6
//   $81:99A5  20 B9 99     JSR $99B9               // cycles 6
//   $81:99A8  6B           RTL                     // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81992F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81992F_M0X0", 0x81992F);

    KIT_BLOCK(0x81992F, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $81:992F  LDX #$0000

block_9932:
    KIT_BLOCK(0x819932, kit_cycles(kW16, kW16, {0xBF, 0x29, 0xEB, 0x4A, 0x4A, 0x85, 0x4A, 0x4A, 0x18, 0x65, 0xEB, 0x29, 0x85, 0xBF, 0x29, 0x4A, 0x85, 0x4A, 0x4A, 0x18, 0x65, 0x29, 0x04, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x05, 0x9F, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81CC)));  // $81:9932  LDA $BC:81CC,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $81:9936  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $81:9939  XBA
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:993A  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:993B  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0x819932, 0x4E), cpu->a);                // $81:993C  STA $4E
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:993E  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:993F  LSR A
    kit_clc(cpu);                                                        // $81:9940  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819932, 0x4E))); // $81:9941  ADC $4E
    kit_xba<kNoFlags>(cpu);                                              // $81:9943  XBA
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $81:9944  AND #$001F
    kit_wr16(cpu, kit_dp_c(cpu, 0x819932, 0x4C), cpu->a);                // $81:9947  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81CC)));  // $81:9949  LDA $BC:81CC,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $81:994D  AND #$03E0
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9950  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0x819932, 0x4E), cpu->a);                // $81:9951  STA $4E
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9953  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9954  LSR A
    kit_clc(cpu);                                                        // $81:9955  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819932, 0x4E))); // $81:9956  ADC $4E
    kit_and16<kNoFlags>(cpu, 0x01E0);                                    // $81:9958  AND #$01E0
    kit_tsb16<kNoFlags>(cpu, kit_dp_c(cpu, 0x819932, 0x4C));             // $81:995B  TSB $4C
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:995D  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:995E  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:995F  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:9960  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:9961  ASL A
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819932, 0x4C))); // $81:9962  ORA $4C
    kit_wr16(cpu, kit_long_x(cpu, 0x7F2779), cpu->a);                    // $81:9964  STA $7F:2779,X
    kit_inx16<kNoFlags>(cpu);                                            // $81:9968  INX
    kit_inx16<kNoFlags>(cpu);                                            // $81:9969  INX
    kit_cpx16<kFlagZ>(cpu, 0x0096);                                      // $81:996A  CPX #$0096
    if (kit_branch(cpu, 0x819932, !cpu->flag_z)) goto block_9932;        // $81:996D  BNE $9932

block_996F:
    KIT_BLOCK(0x81996F, kit_cycles(kW16, kW16, {0xBF, 0x29, 0x4A, 0x85, 0xBF, 0x4A, 0x29, 0x04, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x85, 0xBF, 0x4A, 0x29, 0x18, 0x65, 0x05, 0x9F, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81CC)));  // $81:996F  LDA $BC:81CC,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $81:9973  AND #$001F
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9976  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0x81996F, 0x4C), cpu->a);                // $81:9977  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81CC)));  // $81:9979  LDA $BC:81CC,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:997D  LSR A
    kit_and16<kNoFlags>(cpu, 0x01E0);                                    // $81:997E  AND #$01E0
    kit_tsb16<kNoFlags>(cpu, kit_dp_c(cpu, 0x81996F, 0x4C));             // $81:9981  TSB $4C
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:9983  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:9984  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:9985  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:9986  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:9987  ASL A
    kit_wr16(cpu, kit_dp_c(cpu, 0x81996F, 0x4E), cpu->a);                // $81:9988  STA $4E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81CC)));  // $81:998A  LDA $BC:81CC,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:998E  LSR A
    kit_and16<kNoFlags>(cpu, 0x3C00);                                    // $81:998F  AND #$3C00
    kit_clc(cpu);                                                        // $81:9992  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81996F, 0x4E))); // $81:9993  ADC $4E
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81996F, 0x4C))); // $81:9995  ORA $4C
    kit_wr16(cpu, kit_long_x(cpu, 0x7F2779), cpu->a);                    // $81:9997  STA $7F:2779,X
    kit_inx16<kNoFlags>(cpu);                                            // $81:999B  INX
    kit_inx16<kNoFlags>(cpu);                                            // $81:999C  INX
    kit_cpx16(cpu, 0x0D8C);                                              // $81:999D  CPX #$0D8C
    if (kit_branch(cpu, 0x81996F, !cpu->flag_z)) goto block_996F;        // $81:99A0  BNE $996F

    KIT_BLOCK(0x8199A2, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_8199A9, 0x8199A2);                                 // $81:99A2  JSR $99A9

    KIT_BLOCK(0x8199A5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_8199B9, 0x8199A5);                                 // $81:99A5  JSR $99B9

    KIT_BLOCK(0x8199A8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x8199A8);                                                   // $81:99A8  RTL
}
