// A palette transform of SpritePaletteEffectBuffer for colours 0-1733:
// ((r + r/2) / 2, 5g / 8, 5b / 4 clamped to 31), assembled in dp $4C and $4E;
// then the tail run is copied (CODE_8199A9) and the fixed entries written
// (CODE_8199B9).
//
// Bytes reconstructed from the routine's steps; its block addresses and counts
// fix every instruction length and cycle. Not fixed by them: the LDA #$0000
// before LDX #$0000 in the first block, which only its length and count call
// for.
//
// free bytes: $81:98E5 $81:98E9 $81:98F5 $81:98FA $81:9909 $81:990E $4C direct page, not absolute $004C (shortest)
// free bytes: $81:98EC $81:9900 $81:991B $4E direct page, not absolute $004E (shortest)
// extent: $81:98D8-$992E, the routine's stated addresses, up to the next label CODE_81992F
// stated at: $81:98D8 block
// stated at: $81:98DE block
// stated at: $81:9915 block
// stated at: $81:9918 block
// stated at: $81:9928 block
// stated at: $81:9928 JSR CODE_8199A9
// stated at: $81:992B block
// stated at: $81:992B JSR CODE_8199B9
// stated at: $81:992E block
//
// precision: reconstructed
//
//   $81:98D8  A9 00 00     LDA #$0000              // cycles 6
//   $81:98DB  A2 00 00     LDX #$0000
//   $81:98DE  BF CC 81 BC  LDA $BC:81CC,X          // cycles 90
//   $81:98E2  29 1F 00     AND #$001F
//   $81:98E5  85 4C        STA $4C
//   $81:98E7  4A           LSR A
//   $81:98E8  18           CLC
//   $81:98E9  65 4C        ADC $4C
//   $81:98EB  4A           LSR A
//   $81:98EC  85 4E        STA $4E
//   $81:98EE  BF CC 81 BC  LDA $BC:81CC,X
//   $81:98F2  29 E0 03     AND #$03E0
//   $81:98F5  85 4C        STA $4C
//   $81:98F7  4A           LSR A
//   $81:98F8  4A           LSR A
//   $81:98F9  18           CLC
//   $81:98FA  65 4C        ADC $4C
//   $81:98FC  4A           LSR A
//   $81:98FD  29 E0 03     AND #$03E0
//   $81:9900  04 4E        TSB $4E
//   $81:9902  BF CC 81 BC  LDA $BC:81CC,X
//   $81:9906  29 00 7C     AND #$7C00
//   $81:9909  85 4C        STA $4C
//   $81:990B  4A           LSR A
//   $81:990C  4A           LSR A
//   $81:990D  18           CLC
//   $81:990E  65 4C        ADC $4C
//   $81:9910  C9 00 7C     CMP #$7C00
//   $81:9913  90 03        BCC $9918
//   $81:9915  A9 00 7C     LDA #$7C00              // cycles 3
//   $81:9918  29 00 7C     AND #$7C00              // cycles 22
//   $81:991B  05 4E        ORA $4E
//   $81:991D  9F 79 27 7F  STA $7F:2779,X
//   $81:9921  E8           INX
//   $81:9922  E8           INX
//   $81:9923  E0 8C 0D     CPX #$0D8C
//   $81:9926  D0 B6        BNE $98DE
//   $81:9928  20 A9 99     JSR $99A9               // cycles 6
//   $81:992B  20 B9 99     JSR $99B9               // cycles 6
//   $81:992E  6B           RTL                     // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8198D8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8198D8_M0X0", 0x8198D8);

    KIT_BLOCK(0x8198D8, kit_cycles(kW16, kW16, {0xA9, 0xA2}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $81:98D8  LDA #$0000
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $81:98DB  LDX #$0000

block_98DE:
    KIT_BLOCK(0x8198DE, kit_cycles(kW16, kW16, {0xBF, 0x29, 0x85, 0x4A, 0x18, 0x65, 0x4A, 0x85, 0xBF, 0x29, 0x85, 0x4A, 0x4A, 0x18, 0x65, 0x4A, 0x29, 0x04, 0xBF, 0x29, 0x85, 0x4A, 0x4A, 0x18, 0x65, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81CC)));  // $81:98DE  LDA $BC:81CC,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $81:98E2  AND #$001F
    kit_wr16(cpu, kit_dp_c(cpu, 0x8198DE, 0x4C), cpu->a);                // $81:98E5  STA $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:98E7  LSR A
    kit_clc(cpu);                                                        // $81:98E8  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8198DE, 0x4C))); // $81:98E9  ADC $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:98EB  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0x8198DE, 0x4E), cpu->a);                // $81:98EC  STA $4E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81CC)));  // $81:98EE  LDA $BC:81CC,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $81:98F2  AND #$03E0
    kit_wr16(cpu, kit_dp_c(cpu, 0x8198DE, 0x4C), cpu->a);                // $81:98F5  STA $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:98F7  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:98F8  LSR A
    kit_clc(cpu);                                                        // $81:98F9  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8198DE, 0x4C))); // $81:98FA  ADC $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:98FC  LSR A
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $81:98FD  AND #$03E0
    kit_tsb16<kNoFlags>(cpu, kit_dp_c(cpu, 0x8198DE, 0x4E));             // $81:9900  TSB $4E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81CC)));  // $81:9902  LDA $BC:81CC,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $81:9906  AND #$7C00
    kit_wr16(cpu, kit_dp_c(cpu, 0x8198DE, 0x4C), cpu->a);                // $81:9909  STA $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:990B  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:990C  LSR A
    kit_clc(cpu);                                                        // $81:990D  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8198DE, 0x4C))); // $81:990E  ADC $4C
    kit_cmp16<kFlagC>(cpu, 0x7C00);                                      // $81:9910  CMP #$7C00
    if (kit_branch(cpu, 0x8198DE, !cpu->flag_c)) goto block_9918;        // $81:9913  BCC $9918

    KIT_BLOCK(0x819915, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x7C00);                                    // $81:9915  LDA #$7C00

block_9918:
    KIT_BLOCK(0x819918, kit_cycles(kW16, kW16, {0x29, 0x05, 0x9F, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $81:9918  AND #$7C00
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819918, 0x4E))); // $81:991B  ORA $4E
    kit_wr16(cpu, kit_long_x(cpu, 0x7F2779), cpu->a);                    // $81:991D  STA $7F:2779,X
    kit_inx16<kNoFlags>(cpu);                                            // $81:9921  INX
    kit_inx16<kNoFlags>(cpu);                                            // $81:9922  INX
    kit_cpx16(cpu, 0x0D8C);                                              // $81:9923  CPX #$0D8C
    if (kit_branch(cpu, 0x819918, !cpu->flag_z)) goto block_98DE;        // $81:9926  BNE $98DE

    KIT_BLOCK(0x819928, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_8199A9, 0x819928);                                 // $81:9928  JSR $99A9

    KIT_BLOCK(0x81992B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_8199B9, 0x81992B);                                 // $81:992B  JSR $99B9

    KIT_BLOCK(0x81992E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x81992E);                                                   // $81:992E  RTL
}
