// Save file writer, body: saves the live game into save file A (records 2A
// and 2A + 1). SaveRecordBase ($14F9, through the data bank) = 2A. Outside
// two-player mode 2 record 2A receives the live game. In mode 2 the live game
// goes to record 2A + (CurrentPlayer AND 1); when the partner record
// 2A + (CurrentPlayer XOR 1) is not valid, a blank record (signatures
// $4D4F/$5353, mode 2, entrance $16, everything else 0, its check values)
// is built in the staging buffer and written there. Leaves the data bank at
// $B8 (CODE_B895FC sets it).
//
// Bytes assembled from the routine's steps.
//
// free bytes: $B8:9546 $B8:9554 $B8:9560 $B8:95D8 $B8:95DE $B8:95E4 PlayerModeFlag,
// CurrentPlayer and the check values loaded direct page (shortest)
// free bytes: $B8:956C BCC over the RTS for "carry set: RTS" (shortest)
// free bytes: $B8:9580 the zero words stored from the A = 0 of the clearing step, without a new
// load (shortest)
// Not listed: $B8:95F4-$95FB, the 8 bytes between the RTS and CODE_B895FC.
//
// precision: reconstructed
//
//   $B8:9542  0A           ASL A
//   $B8:9543  8D F9 14     STA $14F9
//   $B8:9546  A5 42        LDA $42
//   $B8:9548  C9 02 00     CMP #$0002
//   $B8:954B  F0 07        BEQ $9554
//   $B8:954D  AD F9 14     LDA $14F9
//   $B8:9550  20 FC 95     JSR $95FC
//   $B8:9553  60           RTS
//   $B8:9554  A5 44        LDA $44
//   $B8:9556  29 01 00     AND #$0001
//   $B8:9559  18           CLC
//   $B8:955A  6D F9 14     ADC $14F9
//   $B8:955D  20 FC 95     JSR $95FC
//   $B8:9560  A5 44        LDA $44
//   $B8:9562  49 01 00     EOR #$0001
//   $B8:9565  18           CLC
//   $B8:9566  6D F9 14     ADC $14F9
//   $B8:9569  20 D6 96     JSR $96D6
//   $B8:956C  90 01        BCC $956F
//   $B8:956E  60           RTS
//   $B8:956F  A2 15 01     LDX #$0115
//   $B8:9572  A9 00 00     LDA #$0000
//   $B8:9575  E2 20        SEP #$20
//   $B8:9577  9F FC 79 7E  STA $7E:79FC,X
//   $B8:957B  CA           DEX
//   $B8:957C  10 F9        BPL $9577
//   $B8:957E  C2 20        REP #$20
//   $B8:9580  8F 11 7B 7E  STA $7E:7B11
//   $B8:9584  8F FC 79 7E  STA $7E:79FC
//   $B8:9588  8F FE 79 7E  STA $7E:79FE
//   $B8:958C  A9 4F 4D     LDA #$4D4F
//   $B8:958F  8F 00 7A 7E  STA $7E:7A00
//   $B8:9593  A9 53 53     LDA #$5353
//   $B8:9596  8F 02 7A 7E  STA $7E:7A02
//   $B8:959A  A9 00 00     LDA #$0000
//   $B8:959D  8F 05 7A 7E  STA $7E:7A05
//   $B8:95A1  8F 07 7A 7E  STA $7E:7A07
//   $B8:95A5  E2 20        SEP #$20
//   $B8:95A7  A9 02        LDA #$02
//   $B8:95A9  8F 04 7A 7E  STA $7E:7A04
//   $B8:95AD  A9 16        LDA #$16
//   $B8:95AF  8F 09 7A 7E  STA $7E:7A09
//   $B8:95B3  A9 00        LDA #$00
//   $B8:95B5  8F 0A 7A 7E  STA $7E:7A0A
//   $B8:95B9  8F 0B 7A 7E  STA $7E:7A0B
//   $B8:95BD  8F 0C 7B 7E  STA $7E:7B0C
//   $B8:95C1  8F 0E 7B 7E  STA $7E:7B0E
//   $B8:95C5  8F 0F 7B 7E  STA $7E:7B0F
//   $B8:95C9  8F 10 7B 7E  STA $7E:7B10
//   $B8:95CD  C2 20        REP #$20
//   $B8:95CF  A9 7E 00     LDA #$007E
//   $B8:95D2  A0 FC 79     LDY #$79FC
//   $B8:95D5  20 AC 96     JSR $96AC
//   $B8:95D8  A5 76        LDA $76
//   $B8:95DA  8F FC 79 7E  STA $7E:79FC
//   $B8:95DE  A5 78        LDA $78
//   $B8:95E0  8F FE 79 7E  STA $7E:79FE
//   $B8:95E4  A5 44        LDA $44
//   $B8:95E6  49 01 00     EOR #$0001
//   $B8:95E9  18           CLC
//   $B8:95EA  6D F9 14     ADC $14F9
//   $B8:95ED  20 35 94     JSR $9435
//   $B8:95F0  20 06 96     JSR $9606
//   $B8:95F3  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B89542_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B89542_M0X0", 0xB89542);

    KIT_BLOCK(0xB89542, kit_cycles(kW16, kW16, {0x0A, 0x8D, 0xA5, 0xC9, 0xF0}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:9542  ASL A
    kit_wr16(cpu, kit_abs(cpu, 0x14F9), cpu->a);                         // $B8:9543  STA $14F9
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89542, 0x42))); // $B8:9546  LDA $42
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0002);                             // $B8:9548  CMP #$0002
    if (kit_branch(cpu, 0xB89542, cpu->flag_z)) goto block_9554;         // $B8:954B  BEQ $9554

    KIT_BLOCK(0xB8954D, kit_cycles(kW16, kW16, {0xAD, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x14F9)));                 // $B8:954D  LDA $14F9
    KIT_JSR(lbl::CODE_B895FC, 0xB89550);                                 // $B8:9550  JSR $95FC

    KIT_BLOCK(0xB89553, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB89553);                                                   // $B8:9553  RTS

block_9554:
    KIT_BLOCK(0xB89554, kit_cycles(kW16, kW16, {0xA5, 0x29, 0x18, 0x6D, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89554, 0x44))); // $B8:9554  LDA $44
    kit_and16<kNoFlags>(cpu, 0x0001);                                    // $B8:9556  AND #$0001
    kit_clc(cpu);                                                        // $B8:9559  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x14F9)));                 // $B8:955A  ADC $14F9
    KIT_JSR(lbl::CODE_B895FC, 0xB8955D);                                 // $B8:955D  JSR $95FC

    KIT_BLOCK(0xB89560, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x18, 0x6D, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89560, 0x44))); // $B8:9560  LDA $44
    kit_eor16<kNoFlags>(cpu, 0x0001);                                    // $B8:9562  EOR #$0001
    kit_clc(cpu);                                                        // $B8:9565  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x14F9)));                 // $B8:9566  ADC $14F9
    KIT_JSR(lbl::CODE_B896D6, 0xB89569);                                 // $B8:9569  JSR $96D6

    KIT_BLOCK(0xB8956C, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB8956C, !cpu->flag_c)) goto block_956F;        // $B8:956C  BCC $956F

    KIT_BLOCK(0xB8956E, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB8956E);                                                   // $B8:956E  RTS

block_956F:
    KIT_BLOCK(0xB8956F, kit_cycles(kW16, kW16, {0xA2, 0xA9, 0xE2}));
    kit_ldx16<kNoFlags>(cpu, 0x0115);                                    // $B8:956F  LDX #$0115
    kit_lda16(cpu, 0x0000);                                              // $B8:9572  LDA #$0000
    kit_sep(cpu, 0x20);                                                  // $B8:9575  SEP #$20

block_9577:
    KIT_BLOCK(0xB89577, kit_cycles(kW8, kW16, {0x9F, 0xCA, 0x10}));
    kit_wr8(cpu, kit_long_x(cpu, 0x7E79FC), cpu->a);                     // $B8:9577  STA $7E:79FC,X
    kit_dex16(cpu);                                                      // $B8:957B  DEX
    if (kit_branch(cpu, 0xB89577, !cpu->flag_n)) goto block_9577;        // $B8:957C  BPL $9577

    KIT_BLOCK(0xB8957E, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x8F, 0x8F, 0x8F, 0xA9, 0x8F, 0xA9, 0x8F, 0xA9, 0x8F, 0x8F, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8F, 0xA9, 0x8F, 0xA9, 0x8F, 0x8F, 0x8F, 0x8F, 0x8F, 0x8F, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0xA0, 0x20}));
    kit_rep(cpu, 0x20);                                                  // $B8:957E  REP #$20
    kit_wr16(cpu, kit_long(cpu, 0x7E7B11), cpu->a);                      // $B8:9580  STA $7E:7B11
    kit_wr16(cpu, kit_long(cpu, 0x7E79FC), cpu->a);                      // $B8:9584  STA $7E:79FC
    kit_wr16(cpu, kit_long(cpu, 0x7E79FE), cpu->a);                      // $B8:9588  STA $7E:79FE
    kit_lda16<kNoFlags>(cpu, 0x4D4F);                                    // $B8:958C  LDA #$4D4F
    kit_wr16(cpu, kit_long(cpu, 0x7E7A00), cpu->a);                      // $B8:958F  STA $7E:7A00
    kit_lda16<kNoFlags>(cpu, 0x5353);                                    // $B8:9593  LDA #$5353
    kit_wr16(cpu, kit_long(cpu, 0x7E7A02), cpu->a);                      // $B8:9596  STA $7E:7A02
    kit_lda16(cpu, 0x0000);                                              // $B8:959A  LDA #$0000
    kit_wr16(cpu, kit_long(cpu, 0x7E7A05), cpu->a);                      // $B8:959D  STA $7E:7A05
    kit_wr16(cpu, kit_long(cpu, 0x7E7A07), cpu->a);                      // $B8:95A1  STA $7E:7A07
    kit_sep(cpu, 0x20);                                                  // $B8:95A5  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x02);                                       // $B8:95A7  LDA #$02
    kit_wr8(cpu, kit_long(cpu, 0x7E7A04), cpu->a);                       // $B8:95A9  STA $7E:7A04
    kit_lda8<kNoFlags>(cpu, 0x16);                                       // $B8:95AD  LDA #$16
    kit_wr8(cpu, kit_long(cpu, 0x7E7A09), cpu->a);                       // $B8:95AF  STA $7E:7A09
    kit_lda8(cpu, 0x00);                                                 // $B8:95B3  LDA #$00
    kit_wr8(cpu, kit_long(cpu, 0x7E7A0A), cpu->a);                       // $B8:95B5  STA $7E:7A0A
    kit_wr8(cpu, kit_long(cpu, 0x7E7A0B), cpu->a);                       // $B8:95B9  STA $7E:7A0B
    kit_wr8(cpu, kit_long(cpu, 0x7E7B0C), cpu->a);                       // $B8:95BD  STA $7E:7B0C
    kit_wr8(cpu, kit_long(cpu, 0x7E7B0E), cpu->a);                       // $B8:95C1  STA $7E:7B0E
    kit_wr8(cpu, kit_long(cpu, 0x7E7B0F), cpu->a);                       // $B8:95C5  STA $7E:7B0F
    kit_wr8(cpu, kit_long(cpu, 0x7E7B10), cpu->a);                       // $B8:95C9  STA $7E:7B10
    kit_rep(cpu, 0x20);                                                  // $B8:95CD  REP #$20
    kit_lda16<kNoFlags>(cpu, 0x007E);                                    // $B8:95CF  LDA #$007E
    kit_ldy16(cpu, 0x79FC);                                              // $B8:95D2  LDY #$79FC
    KIT_JSR(lbl::CODE_B896AC, 0xB895D5);                                 // $B8:95D5  JSR $96AC

    KIT_BLOCK(0xB895D8, kit_cycles(kW16, kW16, {0xA5, 0x8F, 0xA5, 0x8F, 0xA5, 0x49, 0x18, 0x6D, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB895D8, 0x76))); // $B8:95D8  LDA $76
    kit_wr16(cpu, kit_long(cpu, 0x7E79FC), cpu->a);                      // $B8:95DA  STA $7E:79FC
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB895D8, 0x78))); // $B8:95DE  LDA $78
    kit_wr16(cpu, kit_long(cpu, 0x7E79FE), cpu->a);                      // $B8:95E0  STA $7E:79FE
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB895D8, 0x44))); // $B8:95E4  LDA $44
    kit_eor16<kNoFlags>(cpu, 0x0001);                                    // $B8:95E6  EOR #$0001
    kit_clc(cpu);                                                        // $B8:95E9  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x14F9)));                 // $B8:95EA  ADC $14F9
    KIT_JSR(lbl::CODE_B89435, 0xB895ED);                                 // $B8:95ED  JSR $9435

    KIT_BLOCK(0xB895F0, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B89606, 0xB895F0);                                 // $B8:95F0  JSR $9606

    KIT_BLOCK(0xB895F3, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB895F3);                                                   // $B8:95F3  RTS
}
