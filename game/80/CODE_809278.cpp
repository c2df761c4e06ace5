// Tile animation and BG2 layer of a VBlank handler: on frames with
// FrameCounter AND 3 = 3 one of four 896-byte tile frames ($F9:5B5E on) goes
// to VRAM $7000; BG2 is scrolled from the object at dp $DD/$DF; and one of
// four per-line layer tables at $0687 shows BG2 in the upper lines, the
// lower lines, everywhere or nowhere.
// extent: $80:9278-$9325, the routine's stated addresses, up to the next label CODE_809326
// stated at: $80:92A2 JSL DMA_UploadToVRAM_Far
// stated at: $80:92FC RTS
// stated at: $80:9306 RTS
// stated at: $80:931B RTS
// stated at: $80:9325 RTS
//
// precision: instruction
//
//   $80:9278  A5 28        LDA $28
//   $80:927A  49 FF FF     EOR #$FFFF
//   $80:927D  89 03 00     BIT #$0003
//   $80:9280  D0 24        BNE $92A6
//   $80:9282  29 0C 00     AND #$000C
//   $80:9285  EB           XBA
//   $80:9286  85 4C        STA $4C
//   $80:9288  4A           LSR A
//   $80:9289  4A           LSR A
//   $80:928A  4A           LSR A
//   $80:928B  49 FF FF     EOR #$FFFF
//   $80:928E  1A           INC A
//   $80:928F  18           CLC
//   $80:9290  65 4C        ADC $4C
//   $80:9292  18           CLC
//   $80:9293  69 5E 5B     ADC #$5B5E
//   $80:9296  A2 F9 00     LDX #$00F9
//   $80:9299  A0 00 70     LDY #$7000
//   $80:929C  8C 16 21     STY $2116
//   $80:929F  A0 80 03     LDY #$0380
//   $80:92A2  22 AD 99 B9  JSL $B9:99AD
//   $80:92A6  AD 8B 08     LDA $088B
//   $80:92A9  18           CLC
//   $80:92AA  69 80 00     ADC #$0080
//   $80:92AD  38           SEC
//   $80:92AE  E5 DD        SBC $DD
//   $80:92B0  C9 C0 00     CMP #$00C0
//   $80:92B3  90 08        BCC $92BD
//   $80:92B5  C9 40 FF     CMP #$FF40
//   $80:92B8  B0 03        BCS $92BD
//   $80:92BA  A9 00 01     LDA #$0100
//   $80:92BD  E2 20        SEP #$20
//   $80:92BF  8D 0F 21     STA $210F
//   $80:92C2  EB           XBA
//   $80:92C3  8D 0F 21     STA $210F
//   $80:92C6  C2 20        REP #$20
//   $80:92C8  A5 DF        LDA $DF
//   $80:92CA  38           SEC
//   $80:92CB  E9 C0 01     SBC #$01C0
//   $80:92CE  18           CLC
//   $80:92CF  6D 95 08     ADC $0895
//   $80:92D2  E2 20        SEP #$20
//   $80:92D4  8D 10 21     STA $2110
//   $80:92D7  EB           XBA
//   $80:92D8  8D 10 21     STA $2110
//   $80:92DB  C2 20        REP #$20
//   $80:92DD  EB           XBA
//   $80:92DE  C9 00 00     CMP #$0000
//   $80:92E1  10 24        BPL $9307
//   $80:92E3  C9 20 FF     CMP #$FF20
//   $80:92E6  90 34        BCC $931C
//   $80:92E8  C9 80 FF     CMP #$FF80
//   $80:92EB  B0 10        BCS $92FD
//   $80:92ED  A9 70 15     LDA #$1570
//   $80:92F0  8D 87 06     STA $0687
//   $80:92F3  A9 01 17     LDA #$1701
//   $80:92F6  8D 89 06     STA $0689
//   $80:92F9  9C 8B 06     STZ $068B
//   $80:92FC  60           RTS
//   $80:92FD  A9 01 17     LDA #$1701
//   $80:9300  8D 87 06     STA $0687
//   $80:9303  9C 89 06     STZ $0689
//   $80:9306  60           RTS
//   $80:9307  C9 80 00     CMP #$0080
//   $80:930A  B0 10        BCS $931C
//   $80:930C  A9 70 17     LDA #$1770
//   $80:930F  8D 87 06     STA $0687
//   $80:9312  A9 01 15     LDA #$1501
//   $80:9315  8D 89 06     STA $0689
//   $80:9318  9C 8B 06     STZ $068B
//   $80:931B  60           RTS
//   $80:931C  A9 01 15     LDA #$1501
//   $80:931F  8D 87 06     STA $0687
//   $80:9322  9C 89 06     STZ $0689
//   $80:9325  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809278_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809278_M0X0", 0x809278);

    KIT_BLOCK(0x809278, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x89, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809278, 0x28))); // $80:9278  LDA $28
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $80:927A  EOR #$FFFF
    kit_bit_imm16(cpu, 0x0003);                                          // $80:927D  BIT #$0003
    if (kit_branch(cpu, 0x809278, !cpu->flag_z)) goto block_92A6;        // $80:9280  BNE $92A6

    KIT_BLOCK(0x809282, kit_cycles(kW16, kW16, {0x29, 0xEB, 0x85, 0x4A, 0x4A, 0x4A, 0x49, 0x1A, 0x18, 0x65, 0x18, 0x69, 0xA2, 0xA0, 0x8C, 0xA0, 0x22}));
    kit_and16<kNoFlags>(cpu, 0x000C);                                    // $80:9282  AND #$000C
    kit_xba<kNoFlags>(cpu);                                              // $80:9285  XBA
    kit_wr16(cpu, kit_dp_c(cpu, 0x809282, 0x4C), cpu->a);                // $80:9286  STA $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:9288  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:9289  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:928A  LSR A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $80:928B  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $80:928E  INC A
    kit_clc(cpu);                                                        // $80:928F  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809282, 0x4C))); // $80:9290  ADC $4C
    kit_clc(cpu);                                                        // $80:9292  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x5B5E);                             // $80:9293  ADC #$5B5E
    kit_ldx16<kNoFlags>(cpu, 0x00F9);                                    // $80:9296  LDX #$00F9
    kit_ldy16<kNoFlags>(cpu, 0x7000);                                    // $80:9299  LDY #$7000
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->y);                         // $80:929C  STY $2116
    kit_ldy16(cpu, 0x0380);                                              // $80:929F  LDY #$0380
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x8092A2);                        // $80:92A2  JSL $B9:99AD

block_92A6:
    KIT_BLOCK(0x8092A6, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69, 0x38, 0xE5, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $80:92A6  LDA $088B
    kit_clc(cpu);                                                        // $80:92A9  CLC
    kit_adc16<kNoFlags>(cpu, 0x0080);                                    // $80:92AA  ADC #$0080
    kit_sec(cpu);                                                        // $80:92AD  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8092A6, 0xDD))); // $80:92AE  SBC $DD
    kit_cmp16(cpu, 0x00C0);                                              // $80:92B0  CMP #$00C0
    if (kit_branch(cpu, 0x8092A6, !cpu->flag_c)) goto block_92BD;        // $80:92B3  BCC $92BD

    KIT_BLOCK(0x8092B5, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0xFF40);                                              // $80:92B5  CMP #$FF40
    if (kit_branch(cpu, 0x8092B5, cpu->flag_c)) goto block_92BD;         // $80:92B8  BCS $92BD

    KIT_BLOCK(0x8092BA, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0100);                                              // $80:92BA  LDA #$0100

block_92BD:
    KIT_BLOCK(0x8092BD, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0x18, 0x6D, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xEB, 0xC9, 0x10}));
    kit_sep(cpu, 0x20);                                                  // $80:92BD  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                          // $80:92BF  STA $210F
    kit_xba(cpu);                                                        // $80:92C2  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                          // $80:92C3  STA $210F
    kit_rep(cpu, 0x20);                                                  // $80:92C6  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8092BD, 0xDF))); // $80:92C8  LDA $DF
    kit_sec(cpu);                                                        // $80:92CA  SEC
    kit_sbc16<kNoFlags>(cpu, 0x01C0);                                    // $80:92CB  SBC #$01C0
    kit_clc(cpu);                                                        // $80:92CE  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));                 // $80:92CF  ADC $0895
    kit_sep(cpu, 0x20);                                                  // $80:92D2  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                          // $80:92D4  STA $2110
    kit_xba(cpu);                                                        // $80:92D7  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                          // $80:92D8  STA $2110
    kit_rep(cpu, 0x20);                                                  // $80:92DB  REP #$20
    kit_xba<kNoFlags>(cpu);                                              // $80:92DD  XBA
    kit_cmp16<kFlagN>(cpu, 0x0000);                                      // $80:92DE  CMP #$0000
    if (kit_branch(cpu, 0x8092BD, !cpu->flag_n)) goto block_9307;        // $80:92E1  BPL $9307

    KIT_BLOCK(0x8092E3, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16<kFlagC>(cpu, 0xFF20);                                      // $80:92E3  CMP #$FF20
    if (kit_branch(cpu, 0x8092E3, !cpu->flag_c)) goto block_931C;        // $80:92E6  BCC $931C

    KIT_BLOCK(0x8092E8, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16<kFlagC>(cpu, 0xFF80);                                      // $80:92E8  CMP #$FF80
    if (kit_branch(cpu, 0x8092E8, cpu->flag_c)) goto block_92FD;         // $80:92EB  BCS $92FD

    KIT_BLOCK(0x8092ED, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0x60}));
    kit_lda16<kNoFlags>(cpu, 0x1570);                                    // $80:92ED  LDA #$1570
    kit_wr16(cpu, kit_abs(cpu, 0x0687), cpu->a);                         // $80:92F0  STA $0687
    kit_lda16(cpu, 0x1701);                                              // $80:92F3  LDA #$1701
    kit_wr16(cpu, kit_abs(cpu, 0x0689), cpu->a);                         // $80:92F6  STA $0689
    kit_wr16(cpu, kit_abs(cpu, 0x068B), 0);                              // $80:92F9  STZ $068B
    KIT_RTS(0x8092FC);                                                   // $80:92FC  RTS

block_92FD:
    KIT_BLOCK(0x8092FD, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x9C, 0x60}));
    kit_lda16(cpu, 0x1701);                                              // $80:92FD  LDA #$1701
    kit_wr16(cpu, kit_abs(cpu, 0x0687), cpu->a);                         // $80:9300  STA $0687
    kit_wr16(cpu, kit_abs(cpu, 0x0689), 0);                              // $80:9303  STZ $0689
    KIT_RTS(0x809306);                                                   // $80:9306  RTS

block_9307:
    KIT_BLOCK(0x809307, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16<kFlagC>(cpu, 0x0080);                                      // $80:9307  CMP #$0080
    if (kit_branch(cpu, 0x809307, cpu->flag_c)) goto block_931C;         // $80:930A  BCS $931C

    KIT_BLOCK(0x80930C, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0x60}));
    kit_lda16<kNoFlags>(cpu, 0x1770);                                    // $80:930C  LDA #$1770
    kit_wr16(cpu, kit_abs(cpu, 0x0687), cpu->a);                         // $80:930F  STA $0687
    kit_lda16(cpu, 0x1501);                                              // $80:9312  LDA #$1501
    kit_wr16(cpu, kit_abs(cpu, 0x0689), cpu->a);                         // $80:9315  STA $0689
    kit_wr16(cpu, kit_abs(cpu, 0x068B), 0);                              // $80:9318  STZ $068B
    KIT_RTS(0x80931B);                                                   // $80:931B  RTS

block_931C:
    KIT_BLOCK(0x80931C, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x9C, 0x60}));
    kit_lda16(cpu, 0x1501);                                              // $80:931C  LDA #$1501
    kit_wr16(cpu, kit_abs(cpu, 0x0687), cpu->a);                         // $80:931F  STA $0687
    kit_wr16(cpu, kit_abs(cpu, 0x0689), 0);                              // $80:9322  STZ $0689
    KIT_RTS(0x809325);                                                   // $80:9325  RTS
}
