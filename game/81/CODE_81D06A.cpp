// Sprite palette tint, first step: CODE_B6B10D reloads the colours of the
// occupied sprite palette rows into FadeChannelValues (leaving data bank
// $BC, which stays). Then for every entry from offset $02A6 to $059F (127
// entries of rows 0-7) with value words R, G, B it writes FadeChannelSteps:
// red = -(XBA(R * 4)), green = -(XBA(G * 4) AND $0F), blue = d / 32
// truncated toward zero with d = B/2 + G * 16 - B (G * 16 by shifting dp
// $4C left twice more). For plain words that is -4r, -(g/2), 16(g - b);
// rows of free slots get steps from whatever their values hold (the red path
// has no mask). Ends with CODE_81D0CE (the heroes' colour 15) and RTL.
//
// Bytes assembled from the routine's steps; the extent ($81:D06A-$81:D0CD)
// fixes them but for the order of the two blue paths, taken from the fade
// core's (negative difference first).
//
// free bytes: $81:D086 $81:D094 $81:D096 $81:D09E $4C direct page, not absolute $004C (shortest)
// free bytes: $81:D0B4 BRA, not JMP (shortest)
// stated at: $81:D06A JSL CODE_B6B10D
// stated at: $81:D0CD RTL
//
// precision: reconstructed
//
//   $81:D06A  22 0D B1 B6  JSL $B6:B10D
//   $81:D06E  A2 A6 02     LDX #$02A6
//   $81:D071  BF 00 02 7F  LDA $7F:0200,X
//   $81:D075  0A           ASL A
//   $81:D076  0A           ASL A
//   $81:D077  EB           XBA
//   $81:D078  49 FF FF     EOR #$FFFF
//   $81:D07B  1A           INC A
//   $81:D07C  9F B8 0A 7F  STA $7F:0AB8,X
//   $81:D080  BF 02 02 7F  LDA $7F:0202,X
//   $81:D084  0A           ASL A
//   $81:D085  0A           ASL A
//   $81:D086  85 4C        STA $4C
//   $81:D088  EB           XBA
//   $81:D089  29 0F 00     AND #$000F
//   $81:D08C  49 FF FF     EOR #$FFFF
//   $81:D08F  1A           INC A
//   $81:D090  9F BA 0A 7F  STA $7F:0ABA,X
//   $81:D094  06 4C        ASL $4C
//   $81:D096  06 4C        ASL $4C
//   $81:D098  BF 04 02 7F  LDA $7F:0204,X
//   $81:D09C  4A           LSR A
//   $81:D09D  18           CLC
//   $81:D09E  65 4C        ADC $4C
//   $81:D0A0  38           SEC
//   $81:D0A1  FF 04 02 7F  SBC $7F:0204,X
//   $81:D0A5  10 0F        BPL $D0B6
//   $81:D0A7  49 FF FF     EOR #$FFFF
//   $81:D0AA  1A           INC A
//   $81:D0AB  4A           LSR A
//   $81:D0AC  4A           LSR A
//   $81:D0AD  4A           LSR A
//   $81:D0AE  4A           LSR A
//   $81:D0AF  4A           LSR A
//   $81:D0B0  49 FF FF     EOR #$FFFF
//   $81:D0B3  1A           INC A
//   $81:D0B4  80 05        BRA $D0BB
//   $81:D0B6  4A           LSR A
//   $81:D0B7  4A           LSR A
//   $81:D0B8  4A           LSR A
//   $81:D0B9  4A           LSR A
//   $81:D0BA  4A           LSR A
//   $81:D0BB  9F BC 0A 7F  STA $7F:0ABC,X
//   $81:D0BF  8A           TXA
//   $81:D0C0  18           CLC
//   $81:D0C1  69 06 00     ADC #$0006
//   $81:D0C4  AA           TAX
//   $81:D0C5  E0 A0 05     CPX #$05A0
//   $81:D0C8  D0 A7        BNE $D071
//   $81:D0CA  20 CE D0     JSR $D0CE
//   $81:D0CD  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D06A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D06A_M0X0", 0x81D06A);

    KIT_BLOCK(0x81D06A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B6B10D, 0x81D06A);                                 // $81:D06A  JSL $B6:B10D

    KIT_BLOCK(0x81D06E, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x02A6);                                    // $81:D06E  LDX #$02A6

block_D071:
    KIT_BLOCK(0x81D071, kit_cycles(kW16, kW16, {0xBF, 0x0A, 0x0A, 0xEB, 0x49, 0x1A, 0x9F, 0xBF, 0x0A, 0x0A, 0x85, 0xEB, 0x29, 0x49, 0x1A, 0x9F, 0x06, 0x06, 0xBF, 0x4A, 0x18, 0x65, 0x38, 0xFF, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0200)));  // $81:D071  LDA $7F:0200,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:D075  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:D076  ASL A
    kit_xba<kNoFlags>(cpu);                                              // $81:D077  XBA
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $81:D078  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $81:D07B  INC A
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0AB8), cpu->a);                    // $81:D07C  STA $7F:0AB8,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0202)));  // $81:D080  LDA $7F:0202,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:D084  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:D085  ASL A
    kit_wr16(cpu, kit_dp_c(cpu, 0x81D071, 0x4C), cpu->a);                // $81:D086  STA $4C
    kit_xba<kNoFlags>(cpu);                                              // $81:D088  XBA
    kit_and16<kNoFlags>(cpu, 0x000F);                                    // $81:D089  AND #$000F
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $81:D08C  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $81:D08F  INC A
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0ABA), cpu->a);                    // $81:D090  STA $7F:0ABA,X
    kit_asl16<kNoFlags>(cpu, kit_dp_c(cpu, 0x81D071, 0x4C));             // $81:D094  ASL $4C
    kit_asl16<kNoFlags>(cpu, kit_dp_c(cpu, 0x81D071, 0x4C));             // $81:D096  ASL $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0204)));  // $81:D098  LDA $7F:0204,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:D09C  LSR A
    kit_clc(cpu);                                                        // $81:D09D  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D071, 0x4C))); // $81:D09E  ADC $4C
    kit_sec(cpu);                                                        // $81:D0A0  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0204))); // $81:D0A1  SBC $7F:0204,X
    if (kit_branch(cpu, 0x81D071, !cpu->flag_n)) goto block_D0B6;        // $81:D0A5  BPL $D0B6

    KIT_BLOCK(0x81D0A7, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x49, 0x1A, 0x80}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $81:D0A7  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $81:D0AA  INC A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:D0AB  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:D0AC  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:D0AD  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:D0AE  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $81:D0AF  LSR A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $81:D0B0  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $81:D0B3  INC A
    goto block_D0BB;                                                     // $81:D0B4  BRA $D0BB

block_D0B6:
    KIT_BLOCK(0x81D0B6, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x4A, 0x4A, 0x4A}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:D0B6  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:D0B7  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:D0B8  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:D0B9  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:D0BA  LSR A

block_D0BB:
    KIT_BLOCK(0x81D0BB, kit_cycles(kW16, kW16, {0x9F, 0x8A, 0x18, 0x69, 0xAA, 0xE0, 0xD0}));
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0ABC), cpu->a);                    // $81:D0BB  STA $7F:0ABC,X
    kit_txa16<kNoFlags>(cpu);                                            // $81:D0BF  TXA
    kit_clc(cpu);                                                        // $81:D0C0  CLC
    kit_adc16<kFlagV>(cpu, 0x0006);                                      // $81:D0C1  ADC #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $81:D0C4  TAX
    kit_cpx16(cpu, 0x05A0);                                              // $81:D0C5  CPX #$05A0
    if (kit_branch(cpu, 0x81D0BB, !cpu->flag_z)) goto block_D071;        // $81:D0C8  BNE $D071

    KIT_BLOCK(0x81D0CA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_81D0CE, 0x81D0CA);                                 // $81:D0CA  JSR $D0CE

    KIT_BLOCK(0x81D0CD, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x81D0CD);                                                   // $81:D0CD  RTL
}
