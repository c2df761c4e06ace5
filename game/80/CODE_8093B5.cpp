// VBlank handler with an HDMA table and a colour upload: the standard
// uploads; HDMA channel 5 pointed at the table word of FadeState, the 16
// colours at the address $7F:0000 copied to CGRAM by DMA channel 0; BG3
// scrolled by two FadeState bytes, BG1 with the camera (vertically within
// one byte), BG2 at half of it. The bytes are reconstructed from the
// routine's steps in the forms of the bank's other VBlank handlers; the
// free bytes that the end at $80:9445 leaves are named below.
//
// free bytes: $80:93F9 $80:9402 $80:9423 STZ for the zero high bytes, as the bank's handlers store a zero byte (bank form: CODE_809137)
// free bytes: $80:9405 SEP #$20 before the INIDISP copy, as the standard VBlank work has it (bank form: CODE_80905C)
// free bytes: $80:940D-$9410 REP #$20 and at once SEP #$20 after the INIDISP store (bank form: CODE_80905C)
// free bytes: $80:93E9 LDA #$00 and STA for the CGADD write, as the bank's palette uploads set the colour index (bank form: CODE_80B490)
// stated at: $80:93BB JSL $81:8CB0
// stated at: $80:93BF JSL $81:883F
// stated at: $80:93C3 JSL $81:8A6F
// stated at: $80:93C7 JSR $80:A2CD
// stated at: $80:9445 RTS
//
// precision: reconstructed
//
//   $80:93B5  AD 03 1B     LDA $1B03
//   $80:93B8  8D 0B 42     STA $420B
//   $80:93BB  22 B0 8C 81  JSL $81:8CB0
//   $80:93BF  22 3F 88 81  JSL $81:883F
//   $80:93C3  22 6F 8A 81  JSL $81:8A6F
//   $80:93C7  20 CD A2     JSR $A2CD
//   $80:93CA  AD F5 1D     LDA $1DF5
//   $80:93CD  8D 52 43     STA $4352
//   $80:93D0  9C 02 43     STZ $4302
//   $80:93D3  8D 08 43     STA $4308
//   $80:93D6  A9 20 00     LDA #$0020
//   $80:93D9  8D 05 43     STA $4305
//   $80:93DC  A9 00 22     LDA #$2200
//   $80:93DF  8D 00 43     STA $4300
//   $80:93E2  E2 20        SEP #$20
//   $80:93E4  A9 7F        LDA #$7F
//   $80:93E6  8D 04 43     STA $4304
//   $80:93E9  A9 00        LDA #$00
//   $80:93EB  8D 21 21     STA $2121
//   $80:93EE  A9 01        LDA #$01
//   $80:93F0  8D 0B 42     STA $420B
//   $80:93F3  AD F9 1D     LDA $1DF9
//   $80:93F6  8D 11 21     STA $2111
//   $80:93F9  9C 11 21     STZ $2111
//   $80:93FC  AD FB 1D     LDA $1DFB
//   $80:93FF  8D 12 21     STA $2112
//   $80:9402  9C 12 21     STZ $2112
//   $80:9405  E2 20        SEP #$20
//   $80:9407  AD 1A 05     LDA $051A
//   $80:940A  8D 00 21     STA $2100
//   $80:940D  C2 20        REP #$20
//   $80:940F  E2 20        SEP #$20
//   $80:9411  AD 8B 08     LDA $088B
//   $80:9414  8D 0D 21     STA $210D
//   $80:9417  AD 8C 08     LDA $088C
//   $80:941A  8D 0D 21     STA $210D
//   $80:941D  AD 95 08     LDA $0895
//   $80:9420  8D 0E 21     STA $210E
//   $80:9423  9C 0E 21     STZ $210E
//   $80:9426  C2 20        REP #$20
//   $80:9428  AD 8B 08     LDA $088B
//   $80:942B  4A           LSR A
//   $80:942C  E2 20        SEP #$20
//   $80:942E  8D 0F 21     STA $210F
//   $80:9431  EB           XBA
//   $80:9432  8D 0F 21     STA $210F
//   $80:9435  C2 20        REP #$20
//   $80:9437  AD 95 08     LDA $0895
//   $80:943A  4A           LSR A
//   $80:943B  E2 20        SEP #$20
//   $80:943D  8D 10 21     STA $2110
//   $80:9440  9C 10 21     STZ $2110
//   $80:9443  C2 20        REP #$20
//   $80:9445  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8093B5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8093B5_M0X0", 0x8093B5);

    KIT_BLOCK(0x8093B5, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B03)));           // $80:93B5  LDA $1B03
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->a);                   // $80:93B8  STA $420B
    KIT_JSL(lbl::NorSpr_ProcessGraphicsDMAQueue, 0x8093BB);        // $80:93BB  JSL $81:8CB0

    KIT_BLOCK(0x8093BF, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0x8093BF);          // $80:93BF  JSL $81:883F

    KIT_BLOCK(0x8093C3, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818A6F, 0x8093C3);                           // $80:93C3  JSL $81:8A6F

    KIT_BLOCK(0x8093C7, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A2CD, 0x8093C7);                           // $80:93C7  JSR $A2CD

    KIT_BLOCK(0x8093CA, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x9C, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xAD, 0x8D, 0x9C, 0xAD, 0x8D, 0x9C, 0xE2, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF5))); // $80:93CA  LDA $1DF5
    kit_wr16(cpu, kit_abs(cpu, 0x4352), cpu->a);                   // $80:93CD  STA $4352
    kit_wr16(cpu, kit_abs(cpu, 0x4302), 0);                        // $80:93D0  STZ $4302
    kit_wr16(cpu, kit_abs(cpu, 0x4308), cpu->a);                   // $80:93D3  STA $4308
    kit_lda16<kNoFlags>(cpu, 0x0020);                              // $80:93D6  LDA #$0020
    kit_wr16(cpu, kit_abs(cpu, 0x4305), cpu->a);                   // $80:93D9  STA $4305
    kit_lda16(cpu, 0x2200);                                        // $80:93DC  LDA #$2200
    kit_wr16(cpu, kit_abs(cpu, 0x4300), cpu->a);                   // $80:93DF  STA $4300
    kit_sep(cpu, 0x20);                                            // $80:93E2  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x7F);                                 // $80:93E4  LDA #$7F
    kit_wr8(cpu, kit_abs(cpu, 0x4304), cpu->a);                    // $80:93E6  STA $4304
    kit_lda8<kNoFlags>(cpu, 0x00);                                 // $80:93E9  LDA #$00
    kit_wr8(cpu, kit_abs(cpu, 0x2121), cpu->a);                    // $80:93EB  STA $2121
    kit_lda8<kNoFlags>(cpu, 0x01);                                 // $80:93EE  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);                    // $80:93F0  STA $420B
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x1DF9)));   // $80:93F3  LDA $1DF9
    kit_wr8(cpu, kit_abs(cpu, 0x2111), cpu->a);                    // $80:93F6  STA $2111
    kit_wr8(cpu, kit_abs(cpu, 0x2111), 0);                         // $80:93F9  STZ $2111
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x1DFB)));             // $80:93FC  LDA $1DFB
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);                    // $80:93FF  STA $2112
    kit_wr8(cpu, kit_abs(cpu, 0x2112), 0);                         // $80:9402  STZ $2112
    kit_sep(cpu, 0x20);                                            // $80:9405  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));             // $80:9407  LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                    // $80:940A  STA $2100
    kit_rep(cpu, 0x20);                                            // $80:940D  REP #$20
    kit_sep(cpu, 0x20);                                            // $80:940F  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088B)));   // $80:9411  LDA $088B
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:9414  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088C)));   // $80:9417  LDA $088C
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:941A  STA $210D
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0895)));             // $80:941D  LDA $0895
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:9420  STA $210E
    kit_wr8(cpu, kit_abs(cpu, 0x210E), 0);                         // $80:9423  STZ $210E
    kit_rep(cpu, 0x20);                                            // $80:9426  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $80:9428  LDA $088B
    kit_lsr_a16(cpu);                                              // $80:942B  LSR A
    kit_sep(cpu, 0x20);                                            // $80:942C  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                    // $80:942E  STA $210F
    kit_xba(cpu);                                                  // $80:9431  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                    // $80:9432  STA $210F
    kit_rep(cpu, 0x20);                                            // $80:9435  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895))); // $80:9437  LDA $0895
    kit_lsr_a16(cpu);                                              // $80:943A  LSR A
    kit_sep(cpu, 0x20);                                            // $80:943B  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                    // $80:943D  STA $2110
    kit_wr8(cpu, kit_abs(cpu, 0x2110), 0);                         // $80:9440  STZ $2110
    kit_rep(cpu, 0x20);                                            // $80:9443  REP #$20
    KIT_RTS(0x809445);                                             // $80:9445  RTS
}
