// Fade stepping of scene mode 4, run first by the fade state machine every
// frame. Odd FrameCounter: when the current position $1DF7 differs from the
// requested $1DF5 it moves $1DF7 one unit toward it, adds (position going
// down) or subtracts (going up) one FadeChannelSteps word to/from every
// channel word of entries 0-31 (entries 0-127 while $1DF1 is 5), each with a
// fresh carry and 16-bit wrap, and adds 1 to the palette change word $1E01.
// The direction is bit 15 of $1DF7 - $1DF5. Even FrameCounter: tail jump to
// CODE_819326 (colour rebuild). The end offset passes through dp $4C.
//
// Block addresses as documented ($81:927E, $9285, $9288, $9290, $9298,
// $929E, $92A9, $92AA, $92AC, $92B5, $92E6, $92E7, $92F0, $9321). The two
// end-offset blocks ($81:9290 and $81:9298) are reconstructed as a load and a
// branch to $81:929E; the bytes behind each branch ($81:9295-$9297 and
// $81:929D) are not known and are left out of the listing.
//
// gap: $81:9295-$9297 $81:929D behind the end-offset blocks' branches; not known
// free bytes: $81:9280 BIT #$0001 as the steps name it (mnemonic)
// free bytes: $81:927E $28 direct page, not absolute $0028 (shortest)
// free bytes: $81:929E $81:92E2 $81:931D $4C direct page, not absolute $004C (shortest)
// free bytes: $81:9293 $81:929B BRA, not JMP (shortest)
// stated at: $81:9285 JMP CODE_819326
// stated at: $81:9288 block
// stated at: $81:9290 block
// stated at: $81:9298 block
// stated at: $81:929E block
// stated at: $81:92A9 RTS
// stated at: $81:92AA block
// stated at: $81:92AC block
// stated at: $81:92B5 block
// stated at: $81:92E6 RTS
// stated at: $81:92E7 block
// stated at: $81:92F0 block
// stated at: $81:9321 RTS
//
// precision: reconstructed
//
//   $81:927E  A5 28        LDA $28
//   $81:9280  89 01 00     BIT #$0001
//   $81:9283  D0 03        BNE $9288
//   $81:9285  4C 26 93     JMP $9326
//   $81:9288  AD F1 1D     LDA $1DF1
//   $81:928B  C9 05 00     CMP #$0005
//   $81:928E  F0 08        BEQ $9298
//   $81:9290  A9 C0 00     LDA #$00C0
//   $81:9293  80 09        BRA $929E
//
//   $81:9298  A9 00 03     LDA #$0300
//   $81:929B  80 01        BRA $929E
//
//   $81:929E  85 4C        STA $4C
//   $81:92A0  AD F7 1D     LDA $1DF7
//   $81:92A3  38           SEC
//   $81:92A4  ED F5 1D     SBC $1DF5
//   $81:92A7  D0 01        BNE $92AA
//   $81:92A9  60           RTS
//   $81:92AA  30 3B        BMI $92E7
//   $81:92AC  EE 01 1E     INC $1E01
//   $81:92AF  CE F7 1D     DEC $1DF7
//   $81:92B2  A2 00 00     LDX #$0000
//   $81:92B5  18           CLC
//   $81:92B6  BF 00 02 7F  LDA $7F:0200,X
//   $81:92BA  7F B8 0A 7F  ADC $7F:0AB8,X
//   $81:92BE  9F 00 02 7F  STA $7F:0200,X
//   $81:92C2  18           CLC
//   $81:92C3  BF 02 02 7F  LDA $7F:0202,X
//   $81:92C7  7F BA 0A 7F  ADC $7F:0ABA,X
//   $81:92CB  9F 02 02 7F  STA $7F:0202,X
//   $81:92CF  18           CLC
//   $81:92D0  BF 04 02 7F  LDA $7F:0204,X
//   $81:92D4  7F BC 0A 7F  ADC $7F:0ABC,X
//   $81:92D8  9F 04 02 7F  STA $7F:0204,X
//   $81:92DC  8A           TXA
//   $81:92DD  18           CLC
//   $81:92DE  69 06 00     ADC #$0006
//   $81:92E1  AA           TAX
//   $81:92E2  E4 4C        CPX $4C
//   $81:92E4  D0 CF        BNE $92B5
//   $81:92E6  60           RTS
//   $81:92E7  EE 01 1E     INC $1E01
//   $81:92EA  EE F7 1D     INC $1DF7
//   $81:92ED  A2 00 00     LDX #$0000
//   $81:92F0  38           SEC
//   $81:92F1  BF 00 02 7F  LDA $7F:0200,X
//   $81:92F5  FF B8 0A 7F  SBC $7F:0AB8,X
//   $81:92F9  9F 00 02 7F  STA $7F:0200,X
//   $81:92FD  38           SEC
//   $81:92FE  BF 02 02 7F  LDA $7F:0202,X
//   $81:9302  FF BA 0A 7F  SBC $7F:0ABA,X
//   $81:9306  9F 02 02 7F  STA $7F:0202,X
//   $81:930A  38           SEC
//   $81:930B  BF 04 02 7F  LDA $7F:0204,X
//   $81:930F  FF BC 0A 7F  SBC $7F:0ABC,X
//   $81:9313  9F 04 02 7F  STA $7F:0204,X
//   $81:9317  8A           TXA
//   $81:9318  18           CLC
//   $81:9319  69 06 00     ADC #$0006
//   $81:931C  AA           TAX
//   $81:931D  E4 4C        CPX $4C
//   $81:931F  D0 CF        BNE $92F0
//   $81:9321  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81927E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81927E_M0X0", 0x81927E);

    KIT_BLOCK(0x81927E, kit_cycles(kW16, kW16, {0xA5, 0x89, 0xD0}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81927E, 0x28))); // $81:927E  LDA $28
    kit_bit_imm16(cpu, 0x0001);                                          // $81:9280  BIT #$0001
    if (kit_branch(cpu, 0x81927E, !cpu->flag_z)) goto block_9288;        // $81:9283  BNE $9288

    KIT_BLOCK(0x819285, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_819326, 0x819285);                                 // $81:9285  JMP $9326

block_9288:
    KIT_BLOCK(0x819288, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF1)));       // $81:9288  LDA $1DF1
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0005);                             // $81:928B  CMP #$0005
    if (kit_branch(cpu, 0x819288, cpu->flag_z)) goto block_9298;         // $81:928E  BEQ $9298

    KIT_BLOCK(0x819290, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x00C0);                                              // $81:9290  LDA #$00C0
    goto block_929E;                                                     // $81:9293  BRA $929E

block_9298:
    KIT_BLOCK(0x819298, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0300);                                              // $81:9298  LDA #$0300
    goto block_929E;                                                     // $81:929B  BRA $929E

block_929E:
    KIT_BLOCK(0x81929E, kit_cycles(kW16, kW16, {0x85, 0xAD, 0x38, 0xED, 0xD0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x81929E, 0x4C), cpu->a);                // $81:929E  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF7)));       // $81:92A0  LDA $1DF7
    kit_sec(cpu);                                                        // $81:92A3  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF5)));                 // $81:92A4  SBC $1DF5
    if (kit_branch(cpu, 0x81929E, !cpu->flag_z)) goto block_92AA;        // $81:92A7  BNE $92AA

    KIT_BLOCK(0x8192A9, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x8192A9);                                                   // $81:92A9  RTS

block_92AA:
    KIT_BLOCK(0x8192AA, kit_cycles(kW16, kW16, {0x30}));
    if (kit_branch(cpu, 0x8192AA, cpu->flag_n)) goto block_92E7;         // $81:92AA  BMI $92E7

    KIT_BLOCK(0x8192AC, kit_cycles(kW16, kW16, {0xEE, 0xCE, 0xA2}));
    kit_inc16<kNoFlags>(cpu, kit_abs(cpu, 0x1E01));                      // $81:92AC  INC $1E01
    kit_dec16<kNoFlags>(cpu, kit_abs(cpu, 0x1DF7));                      // $81:92AF  DEC $1DF7
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $81:92B2  LDX #$0000

block_92B5:
    KIT_BLOCK(0x8192B5, kit_cycles(kW16, kW16, {0x18, 0xBF, 0x7F, 0x9F, 0x18, 0xBF, 0x7F, 0x9F, 0x18, 0xBF, 0x7F, 0x9F, 0x8A, 0x18, 0x69, 0xAA, 0xE4, 0xD0}));
    kit_clc(cpu);                                                        // $81:92B5  CLC
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0200)));  // $81:92B6  LDA $7F:0200,X
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0AB8)));  // $81:92BA  ADC $7F:0AB8,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0200), cpu->a);                    // $81:92BE  STA $7F:0200,X
    kit_clc(cpu);                                                        // $81:92C2  CLC
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0202)));  // $81:92C3  LDA $7F:0202,X
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0ABA)));  // $81:92C7  ADC $7F:0ABA,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0202), cpu->a);                    // $81:92CB  STA $7F:0202,X
    kit_clc(cpu);                                                        // $81:92CF  CLC
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0204)));  // $81:92D0  LDA $7F:0204,X
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0ABC)));  // $81:92D4  ADC $7F:0ABC,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0204), cpu->a);                    // $81:92D8  STA $7F:0204,X
    kit_txa16<kNoFlags>(cpu);                                            // $81:92DC  TXA
    kit_clc(cpu);                                                        // $81:92DD  CLC
    kit_adc16<kFlagV>(cpu, 0x0006);                                      // $81:92DE  ADC #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $81:92E1  TAX
    kit_cpx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8192B5, 0x4C)));        // $81:92E2  CPX $4C
    if (kit_branch(cpu, 0x8192B5, !cpu->flag_z)) goto block_92B5;        // $81:92E4  BNE $92B5

    KIT_BLOCK(0x8192E6, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x8192E6);                                                   // $81:92E6  RTS

block_92E7:
    KIT_BLOCK(0x8192E7, kit_cycles(kW16, kW16, {0xEE, 0xEE, 0xA2}));
    kit_inc16<kNoFlags>(cpu, kit_abs(cpu, 0x1E01));                      // $81:92E7  INC $1E01
    kit_inc16<kNoFlags>(cpu, kit_abs(cpu, 0x1DF7));                      // $81:92EA  INC $1DF7
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $81:92ED  LDX #$0000

block_92F0:
    KIT_BLOCK(0x8192F0, kit_cycles(kW16, kW16, {0x38, 0xBF, 0xFF, 0x9F, 0x38, 0xBF, 0xFF, 0x9F, 0x38, 0xBF, 0xFF, 0x9F, 0x8A, 0x18, 0x69, 0xAA, 0xE4, 0xD0}));
    kit_sec(cpu);                                                        // $81:92F0  SEC
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0200)));  // $81:92F1  LDA $7F:0200,X
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0AB8)));  // $81:92F5  SBC $7F:0AB8,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0200), cpu->a);                    // $81:92F9  STA $7F:0200,X
    kit_sec(cpu);                                                        // $81:92FD  SEC
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0202)));  // $81:92FE  LDA $7F:0202,X
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0ABA)));  // $81:9302  SBC $7F:0ABA,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0202), cpu->a);                    // $81:9306  STA $7F:0202,X
    kit_sec(cpu);                                                        // $81:930A  SEC
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0204)));  // $81:930B  LDA $7F:0204,X
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0ABC)));  // $81:930F  SBC $7F:0ABC,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0204), cpu->a);                    // $81:9313  STA $7F:0204,X
    kit_txa16<kNoFlags>(cpu);                                            // $81:9317  TXA
    kit_clc(cpu);                                                        // $81:9318  CLC
    kit_adc16<kFlagV>(cpu, 0x0006);                                      // $81:9319  ADC #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $81:931C  TAX
    kit_cpx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8192F0, 0x4C)));        // $81:931D  CPX $4C
    if (kit_branch(cpu, 0x8192F0, !cpu->flag_z)) goto block_92F0;        // $81:931F  BNE $92F0

    KIT_BLOCK(0x819321, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x819321);                                                   // $81:9321  RTS
}
