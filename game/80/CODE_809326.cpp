// VBlank handler with two tile animations and a BG2 layer placed from an
// object: the standard uploads; CODE_809278 (the second animation, BG2's
// scroll and its per-line layer table); on frames with FrameCounter AND 3
// = 0 one of eight 192-byte tile frames ($D3:0000 + n x $C0, n = bits 2-4
// of the counter) goes to VRAM $3160; then the screen brightness, BG1 with
// the camera, BG3 at half camera x and an eighth of camera y limited to $1F.
//
// The bytes below are assembled from the handler's steps. They fit every
// given address (the JSR at $80:933B, the JSL at $80:9362, the RTS at
// $80:93B4) except that the steps account for four bytes fewer than lie
// between the JSR's return and the JSL: the four are NOPs before the JSL,
// so that the upload path costs eight cycles more than its steps alone.
//
// free bytes: $80:9340 BIT #$0003 for the bit test: A is read again (mnemonic)
// free bytes: $80:933E $28 direct page, not absolute $0028 (shortest)
// free bytes: $80:934C $80:9350 $4C direct page, not absolute $004C (shortest)
// stated at: $80:9326 LDA
// stated at: $80:932C JSL $81:8CB0
// stated at: $80:9330 JSL $81:883F
// stated at: $80:9334 JSL $81:8A6F
// stated at: $80:9338 JSR $80:A2CD
// stated at: $80:933B JSR CODE_809278
// stated at: $80:9362 JSL DMA_UploadToVRAM_Far
// stated at: $80:93B4 RTS
//
// precision: reconstructed
//
//   $80:9326  AD 03 1B     LDA $1B03
//   $80:9329  8D 0B 42     STA $420B
//   $80:932C  22 B0 8C 81  JSL $81:8CB0
//   $80:9330  22 3F 88 81  JSL $81:883F
//   $80:9334  22 6F 8A 81  JSL $81:8A6F
//   $80:9338  20 CD A2     JSR $A2CD
//
//   $80:933B  20 78 92     JSR $9278
//   $80:933E  A5 28        LDA $28
//   $80:9340  89 03 00     BIT #$0003
//   $80:9343  D0 21        BNE $9366
//   $80:9345  0A           ASL A
//   $80:9346  0A           ASL A
//   $80:9347  0A           ASL A
//   $80:9348  0A           ASL A
//   $80:9349  29 C0 01     AND #$01C0
//   $80:934C  85 4C        STA $4C
//   $80:934E  0A           ASL A
//   $80:934F  18           CLC
//   $80:9350  65 4C        ADC $4C
//   $80:9352  A2 D3 00     LDX #$00D3
//   $80:9355  A0 60 31     LDY #$3160
//   $80:9358  8C 16 21     STY $2116
//   $80:935B  A0 C0 00     LDY #$00C0
//   $80:935E  EA           NOP
//   $80:935F  EA           NOP
//   $80:9360  EA           NOP
//   $80:9361  EA           NOP
//   $80:9362  22 AD 99 B9  JSL $B9:99AD
//
//   $80:9366  E2 20        SEP #$20
//   $80:9368  AD 1A 05     LDA $051A
//   $80:936B  8D 00 21     STA $2100
//   $80:936E  C2 20        REP #$20
//   $80:9370  E2 20        SEP #$20
//   $80:9372  AD 8B 08     LDA $088B
//   $80:9375  8D 0D 21     STA $210D
//   $80:9378  AD 8C 08     LDA $088C
//   $80:937B  8D 0D 21     STA $210D
//   $80:937E  AD 95 08     LDA $0895
//   $80:9381  8D 0E 21     STA $210E
//   $80:9384  AD 96 08     LDA $0896
//   $80:9387  8D 0E 21     STA $210E
//   $80:938A  C2 20        REP #$20
//   $80:938C  AD 8B 08     LDA $088B
//   $80:938F  4A           LSR A
//   $80:9390  E2 20        SEP #$20
//   $80:9392  8D 11 21     STA $2111
//   $80:9395  EB           XBA
//   $80:9396  8D 11 21     STA $2111
//   $80:9399  C2 20        REP #$20
//   $80:939B  AD 95 08     LDA $0895
//   $80:939E  4A           LSR A
//   $80:939F  4A           LSR A
//   $80:93A0  4A           LSR A
//   $80:93A1  C9 1F 00     CMP #$001F
//   $80:93A4  30 03        BMI $93A9
//   $80:93A6  A9 1F 00     LDA #$001F
//   $80:93A9  E2 20        SEP #$20
//   $80:93AB  8D 12 21     STA $2112
//   $80:93AE  EB           XBA
//   $80:93AF  8D 12 21     STA $2112
//   $80:93B2  C2 20        REP #$20
//   $80:93B4  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809326_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809326_M0X0", 0x809326);

    KIT_BLOCK(0x809326, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B03)));                 // $80:9326  LDA $1B03
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->a);                         // $80:9329  STA $420B
    KIT_JSL(lbl::NorSpr_ProcessGraphicsDMAQueue, 0x80932C);              // $80:932C  JSL $81:8CB0

    KIT_BLOCK(0x809330, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0x809330);                // $80:9330  JSL $81:883F

    KIT_BLOCK(0x809334, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818A6F, 0x809334);                                 // $80:9334  JSL $81:8A6F

    KIT_BLOCK(0x809338, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A2CD, 0x809338);                                 // $80:9338  JSR $A2CD

    KIT_BLOCK(0x80933B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809278, 0x80933B);                                 // $80:933B  JSR $9278

    KIT_BLOCK(0x80933E, kit_cycles(kW16, kW16, {0xA5, 0x89, 0xD0}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80933E, 0x28))); // $80:933E  LDA $28
    kit_bit_imm16(cpu, 0x0003);                                          // $80:9340  BIT #$0003
    if (kit_branch(cpu, 0x80933E, !cpu->flag_z)) goto block_9366;        // $80:9343  BNE $9366

    KIT_BLOCK(0x809345, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0x29, 0x85, 0x0A, 0x18, 0x65, 0xA2, 0xA0, 0x8C, 0xA0, 0xEA, 0xEA, 0xEA, 0xEA, 0x22}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:9345  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:9346  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:9347  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:9348  ASL A
    kit_and16<kNoFlags>(cpu, 0x01C0);                                    // $80:9349  AND #$01C0
    kit_wr16(cpu, kit_dp_c(cpu, 0x809345, 0x4C), cpu->a);                // $80:934C  STA $4C
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:934E  ASL A
    kit_clc(cpu);                                                        // $80:934F  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809345, 0x4C))); // $80:9350  ADC $4C
    kit_ldx16<kNoFlags>(cpu, 0x00D3);                                    // $80:9352  LDX #$00D3
    kit_ldy16<kNoFlags>(cpu, 0x3160);                                    // $80:9355  LDY #$3160
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->y);                         // $80:9358  STY $2116
    kit_ldy16(cpu, 0x00C0);                                              // $80:935B  LDY #$00C0
                                                                        // $80:935E  NOP
                                                                        // $80:935F  NOP
                                                                        // $80:9360  NOP
                                                                        // $80:9361  NOP
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x809362);                        // $80:9362  JSL $B9:99AD

block_9366:
    KIT_BLOCK(0x809366, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0x4A, 0x4A, 0xC9, 0x30}));
    kit_sep(cpu, 0x20);                                                  // $80:9366  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));                   // $80:9368  LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                          // $80:936B  STA $2100
    kit_rep(cpu, 0x20);                                                  // $80:936E  REP #$20
    kit_sep(cpu, 0x20);                                                  // $80:9370  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088B)));         // $80:9372  LDA $088B
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                          // $80:9375  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088C)));         // $80:9378  LDA $088C
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                          // $80:937B  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0895)));         // $80:937E  LDA $0895
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                          // $80:9381  STA $210E
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0896)));                   // $80:9384  LDA $0896
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                          // $80:9387  STA $210E
    kit_rep(cpu, 0x20);                                                  // $80:938A  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $80:938C  LDA $088B
    kit_lsr_a16(cpu);                                                    // $80:938F  LSR A
    kit_sep(cpu, 0x20);                                                  // $80:9390  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2111), cpu->a);                          // $80:9392  STA $2111
    kit_xba(cpu);                                                        // $80:9395  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2111), cpu->a);                          // $80:9396  STA $2111
    kit_rep(cpu, 0x20);                                                  // $80:9399  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $80:939B  LDA $0895
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:939E  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:939F  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:93A0  LSR A
    kit_cmp16(cpu, 0x001F);                                              // $80:93A1  CMP #$001F
    if (kit_branch(cpu, 0x809366, cpu->flag_n)) goto block_93A9;         // $80:93A4  BMI $93A9

    KIT_BLOCK(0x8093A6, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x001F);                                              // $80:93A6  LDA #$001F

block_93A9:
    KIT_BLOCK(0x8093A9, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                                  // $80:93A9  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);                          // $80:93AB  STA $2112
    kit_xba(cpu);                                                        // $80:93AE  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);                          // $80:93AF  STA $2112
    kit_rep(cpu, 0x20);                                                  // $80:93B2  REP #$20
    KIT_RTS(0x8093B4);                                                   // $80:93B4  RTS
}
