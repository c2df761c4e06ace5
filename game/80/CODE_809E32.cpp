// The standard camera's level-view set-up: the area's camera x limits from
// its level record, the camera placed on the active hero (the approach's
// target for the hero at rest, the vertical rule, the limits), the follow
// state reset onto that position, a screen of columns built and sent from
// one back-step to the left (the second layer's too for progress index 46)
// and the camera's first row built; entrance 104 then refills from the
// origin. The back-step and the column count are the host's answers
// (256 and 32 in the plain view).
//
// stated at: $80:9E32 block
// stated at: $80:9E32 JSL CODE_BCB052
// stated at: $80:9E36 block
// stated at: $80:9E58 JSR Player_GetIndexOffset
// stated at: $80:9E5B block
// stated at: $80:9E71 JSR CODE_809CD0
// stated at: $80:9E74 block
// stated at: $80:9E90 JSR CODE_809F9A
// stated at: $80:9E93 block
// stated at: $80:9E99 JSR CODE_809C8F
// stated at: $80:9E9C block
// stated at: $80:9EC4 SBC
// stated at: $80:9ED6 LDA
// stated at: $80:9ED9 block
// stated at: $80:9EDA JSR CODE_809F41
// stated at: $80:9EDD block
// stated at: $80:9EDD JSR CODE_809F61
// stated at: $80:9EE0 block
// stated at: $80:9EE2 block
// stated at: $80:9EE2 JSL CODE_8188A8
// stated at: $80:9EE6 block
// stated at: $80:9EE6 JSL Level_DMATilemapColumnToVRAM
// stated at: $80:9EEA block
// stated at: $80:9EFB block
// stated at: $80:9F05 JSR CODE_809F22
// stated at: $80:9F08 block
// stated at: $80:9F08 JSR CODE_809F41
// stated at: $80:9F0B block
// stated at: $80:9F21 block
// stated at: $80:9F21 RTS
//
// precision: instruction
//
//   $80:9E32  22 52 B0 BC  JSL $BC:B052  // cycles 8
//   $80:9E36  8D 23 1B     STA $1B23  // cycles 57
//   $80:9E39  98           TYA
//   $80:9E3A  8D 25 1B     STA $1B25
//   $80:9E3D  A9 01 00     LDA #$0001
//   $80:9E40  8D 17 1B     STA $1B17
//   $80:9E43  8D 19 1B     STA $1B19
//   $80:9E46  9C 1B 1B     STZ $1B1B
//   $80:9E49  A9 FF FF     LDA #$FFFF
//   $80:9E4C  A2 02 00     LDX #$0002
//   $80:9E4F  9D 31 16     STA $1631,X
//   $80:9E52  A2 04 00     LDX #$0004
//   $80:9E55  9D 31 16     STA $1631,X
//   $80:9E58  20 A0 9B     JSR $9BA0
//   $80:9E5B  84 82        STY $82  // cycles 46
//   $80:9E5D  5A           PHY
//   $80:9E5E  B9 89 0E     LDA $0E89,Y
//   $80:9E61  48           PHA
//   $80:9E62  A9 00 00     LDA #$0000
//   $80:9E65  99 89 0E     STA $0E89,Y
//   $80:9E68  99 31 16     STA $1631,Y
//   $80:9E6B  A9 30 00     LDA #$0030
//   $80:9E6E  8D 69 1A     STA $1A69
//   $80:9E71  20 D0 9C     JSR $9CD0
//   $80:9E74  68           PLA  // cycles 61
//   $80:9E75  A4 82        LDY $82
//   $80:9E77  99 89 0E     STA $0E89,Y
//   $80:9E7A  AD 5D 1A     LDA $1A5D
//   $80:9E7D  8D 61 1A     STA $1A61
//   $80:9E80  AD 5F 1A     LDA $1A5F
//   $80:9E83  8D 63 1A     STA $1A63
//   $80:9E86  AD 5E 1A     LDA $1A5E
//   $80:9E89  8D 8B 08     STA $088B
//   $80:9E8C  9C 89 08     STZ $0889
//   $80:9E8F  7A           PLY
//   $80:9E90  20 9A 9F     JSR $9F9A
//   $80:9E93  AD 50 1A     LDA $1A50  // cycles 16
//   $80:9E96  8D 95 08     STA $0895
//   $80:9E99  20 8F 9C     JSR $9C8F
//   $80:9E9C  A9 80 00     LDA #$0080  // cycles 92
//   $80:9E9F  8D 4F 1A     STA $1A4F
//   $80:9EA2  8D 5D 1A     STA $1A5D
//   $80:9EA5  9C 51 1A     STZ $1A51
//   $80:9EA8  9C 5F 1A     STZ $1A5F
//   $80:9EAB  8D 4B 1A     STA $1A4B
//   $80:9EAE  8D 61 1A     STA $1A61
//   $80:9EB1  9C 4D 1A     STZ $1A4D
//   $80:9EB4  9C 63 1A     STZ $1A63
//   $80:9EB7  AD 95 08     LDA $0895
//   $80:9EBA  8D 50 1A     STA $1A50
//   $80:9EBD  8D 4C 1A     STA $1A4C
//   $80:9EC0  AD 8B 08     LDA $088B
//   $80:9EC3  38           SEC
//   $80:9EC4  E9 00 01     SBC #$0100  // host_value stream_backstep
//   $80:9EC7  8D 8B 08     STA $088B
//   $80:9ECA  A9 08 00     LDA #$0008
//   $80:9ECD  8D 75 0A     STA $0A75
//   $80:9ED0  A9 01 00     LDA #$0001
//   $80:9ED3  8D 5B 1A     STA $1A5B
//   $80:9ED6  A9 20 00     LDA #$0020  // host_value stream_column_count
//   $80:9ED9  48           PHA  // cycles 10
//   $80:9EDA  20 41 9F     JSR $9F41
//   $80:9EDD  20 61 9F     JSR $9F61  // cycles 6
//   $80:9EE0  90 04        BCC $9EE6  // cycles 2
//   $80:9EE2  22 A8 88 81  JSL $81:88A8
//   $80:9EE6  22 3F 88 81  JSL $81:883F
//   $80:9EEA  A9 08 00     LDA #$0008  // cycles 29
//   $80:9EED  8D 75 0A     STA $0A75
//   $80:9EF0  18           CLC
//   $80:9EF1  6D 8B 08     ADC $088B
//   $80:9EF4  8D 8B 08     STA $088B
//   $80:9EF7  68           PLA
//   $80:9EF8  3A           DEC A
//   $80:9EF9  D0 DE        BNE $9ED9
//   $80:9EFB  AD 95 08     LDA $0895  // cycles 21
//   $80:9EFE  18           CLC
//   $80:9EFF  69 08 00     ADC #$0008
//   $80:9F02  8D A7 08     STA $08A7
//   $80:9F05  20 22 9F     JSR $9F22
//   $80:9F08  20 41 9F     JSR $9F41  // cycles 6
//   $80:9F0B  AD 8B 08     LDA $088B  // cycles 34
//   $80:9F0E  8D 5E 1A     STA $1A5E
//   $80:9F11  8D 62 1A     STA $1A62
//   $80:9F14  9C 65 1A     STZ $1A65
//   $80:9F17  9C 67 1A     STZ $1A67
//   $80:9F1A  A5 3E        LDA $3E
//   $80:9F1C  C9 68 00     CMP #$0068
//   $80:9F1F  F0 4F        BEQ $9F70
//   $80:9F21  60           RTS  // cycles 6
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809E32_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809E32_M0X0", 0x809E32);

    KIT_BLOCK(0x809E32, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCB052, 0x809E32);                                 // $80:9E32  JSL $BC:B052

    KIT_BLOCK(0x809E36, kit_cycles(kW16, kW16, {0x8D, 0x98, 0x8D, 0xA9, 0x8D, 0x8D, 0x9C, 0xA9, 0xA2, 0x9D, 0xA2, 0x9D, 0x20}));
    kit_wr16(cpu, kit_abs(cpu, 0x1B23), cpu->a);                         // $80:9E36  STA $1B23
    kit_tya16<kNoFlags>(cpu);                                            // $80:9E39  TYA
    kit_wr16(cpu, kit_abs(cpu, 0x1B25), cpu->a);                         // $80:9E3A  STA $1B25
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $80:9E3D  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x1B17), cpu->a);                         // $80:9E40  STA $1B17
    kit_wr16(cpu, kit_abs(cpu, 0x1B19), cpu->a);                         // $80:9E43  STA $1B19
    kit_wr16(cpu, kit_abs(cpu, 0x1B1B), 0);                              // $80:9E46  STZ $1B1B
    kit_lda16<kNoFlags>(cpu, 0xFFFF);                                    // $80:9E49  LDA #$FFFF
    kit_ldx16<kNoFlags>(cpu, 0x0002);                                    // $80:9E4C  LDX #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), cpu->a);                       // $80:9E4F  STA $1631,X
    kit_ldx16(cpu, 0x0004);                                              // $80:9E52  LDX #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), cpu->a);                       // $80:9E55  STA $1631,X
    KIT_JSR(lbl::Player_GetIndexOffset, 0x809E58);                       // $80:9E58  JSR $9BA0

    KIT_BLOCK(0x809E5B, kit_cycles(kW16, kW16, {0x84, 0x5A, 0xB9, 0x48, 0xA9, 0x99, 0x99, 0xA9, 0x8D, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x809E5B, 0x82), cpu->y);                // $80:9E5B  STY $82
    kit_phy16(cpu);                                                      // $80:9E5D  PHY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x809E5B, 0x0E89))); // $80:9E5E  LDA $0E89,Y
    kit_pha16(cpu);                                                      // $80:9E61  PHA
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $80:9E62  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $80:9E65  STA $0E89,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x1631), cpu->a);                       // $80:9E68  STA $1631,Y
    kit_lda16(cpu, 0x0030);                                              // $80:9E6B  LDA #$0030
    kit_wr16(cpu, kit_abs(cpu, 0x1A69), cpu->a);                         // $80:9E6E  STA $1A69
    KIT_JSR(lbl::CODE_809CD0, 0x809E71);                                 // $80:9E71  JSR $9CD0

    KIT_BLOCK(0x809E74, kit_cycles(kW16, kW16, {0x68, 0xA4, 0x99, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0x9C, 0x7A, 0x20}));
    kit_pla16<kNoFlags>(cpu);                                            // $80:9E74  PLA
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809E74, 0x82))); // $80:9E75  LDY $82
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $80:9E77  STA $0E89,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A5D)));       // $80:9E7A  LDA $1A5D
    kit_wr16(cpu, kit_abs(cpu, 0x1A61), cpu->a);                         // $80:9E7D  STA $1A61
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A5F)));       // $80:9E80  LDA $1A5F
    kit_wr16(cpu, kit_abs(cpu, 0x1A63), cpu->a);                         // $80:9E83  STA $1A63
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A5E)));       // $80:9E86  LDA $1A5E
    kit_wr16(cpu, kit_abs(cpu, 0x088B), cpu->a);                         // $80:9E89  STA $088B
    kit_wr16(cpu, kit_abs(cpu, 0x0889), 0);                              // $80:9E8C  STZ $0889
    kit_ply16(cpu);                                                      // $80:9E8F  PLY
    KIT_JSR(lbl::CODE_809F9A, 0x809E90);                                 // $80:9E90  JSR $9F9A

    KIT_BLOCK(0x809E93, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A50)));                 // $80:9E93  LDA $1A50
    kit_wr16(cpu, kit_abs(cpu, 0x0895), cpu->a);                         // $80:9E96  STA $0895
    KIT_JSR(lbl::CODE_809C8F, 0x809E99);                                 // $80:9E99  JSR $9C8F

    KIT_BLOCK(0x809E9C, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x8D, 0x9C, 0x9C, 0x8D, 0x8D, 0x9C, 0x9C, 0xAD, 0x8D, 0x8D, 0xAD, 0x38, 0xE9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0080);                                    // $80:9E9C  LDA #$0080
    kit_wr16(cpu, kit_abs(cpu, 0x1A4F), cpu->a);                         // $80:9E9F  STA $1A4F
    kit_wr16(cpu, kit_abs(cpu, 0x1A5D), cpu->a);                         // $80:9EA2  STA $1A5D
    kit_wr16(cpu, kit_abs(cpu, 0x1A51), 0);                              // $80:9EA5  STZ $1A51
    kit_wr16(cpu, kit_abs(cpu, 0x1A5F), 0);                              // $80:9EA8  STZ $1A5F
    kit_wr16(cpu, kit_abs(cpu, 0x1A4B), cpu->a);                         // $80:9EAB  STA $1A4B
    kit_wr16(cpu, kit_abs(cpu, 0x1A61), cpu->a);                         // $80:9EAE  STA $1A61
    kit_wr16(cpu, kit_abs(cpu, 0x1A4D), 0);                              // $80:9EB1  STZ $1A4D
    kit_wr16(cpu, kit_abs(cpu, 0x1A63), 0);                              // $80:9EB4  STZ $1A63
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $80:9EB7  LDA $0895
    kit_wr16(cpu, kit_abs(cpu, 0x1A50), cpu->a);                         // $80:9EBA  STA $1A50
    kit_wr16(cpu, kit_abs(cpu, 0x1A4C), cpu->a);                         // $80:9EBD  STA $1A4C
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $80:9EC0  LDA $088B
    kit_sec(cpu);                                                        // $80:9EC3  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_host_value(cpu, host_call::stream_backstep, 0x0100)); // $80:9EC4  SBC #$0100
    kit_wr16(cpu, kit_abs(cpu, 0x088B), cpu->a);                         // $80:9EC7  STA $088B
    kit_lda16<kNoFlags>(cpu, 0x0008);                                    // $80:9ECA  LDA #$0008
    kit_wr16(cpu, kit_abs(cpu, 0x0A75), cpu->a);                         // $80:9ECD  STA $0A75
    kit_lda16(cpu, 0x0001);                                              // $80:9ED0  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x1A5B), cpu->a);                         // $80:9ED3  STA $1A5B
    kit_lda16(cpu, kit_host_value(cpu, host_call::stream_column_count, 0x0020)); // $80:9ED6  LDA #$0020

block_9ED9:
    KIT_BLOCK(0x809ED9, kit_cycles(kW16, kW16, {0x48, 0x20}));
    kit_pha16(cpu);                                                      // $80:9ED9  PHA
    KIT_JSR(lbl::CODE_809F41, 0x809EDA);                                 // $80:9EDA  JSR $9F41

    KIT_BLOCK(0x809EDD, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809F61, 0x809EDD);                                 // $80:9EDD  JSR $9F61

    KIT_BLOCK(0x809EE0, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0x809EE0, !cpu->flag_c)) goto block_9EE6;        // $80:9EE0  BCC $9EE6

    KIT_BLOCK(0x809EE2, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_8188A8, 0x809EE2);                                 // $80:9EE2  JSL $81:88A8

block_9EE6:
    KIT_BLOCK(0x809EE6, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0x809EE6);                // $80:9EE6  JSL $81:883F

    KIT_BLOCK(0x809EEA, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x18, 0x6D, 0x8D, 0x68, 0x3A, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x0008);                                    // $80:9EEA  LDA #$0008
    kit_wr16(cpu, kit_abs(cpu, 0x0A75), cpu->a);                         // $80:9EED  STA $0A75
    kit_clc(cpu);                                                        // $80:9EF0  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $80:9EF1  ADC $088B
    kit_wr16(cpu, kit_abs(cpu, 0x088B), cpu->a);                         // $80:9EF4  STA $088B
    kit_pla16<kNoFlags>(cpu);                                            // $80:9EF7  PLA
    kit_dec_a16(cpu);                                                    // $80:9EF8  DEC A
    if (kit_branch(cpu, 0x809EEA, !cpu->flag_z)) goto block_9ED9;        // $80:9EF9  BNE $9ED9

    KIT_BLOCK(0x809EFB, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69, 0x8D, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $80:9EFB  LDA $0895
    kit_clc(cpu);                                                        // $80:9EFE  CLC
    kit_adc16(cpu, 0x0008);                                              // $80:9EFF  ADC #$0008
    kit_wr16(cpu, kit_abs(cpu, 0x08A7), cpu->a);                         // $80:9F02  STA $08A7
    KIT_JSR(lbl::CODE_809F22, 0x809F05);                                 // $80:9F05  JSR $9F22

    KIT_BLOCK(0x809F08, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809F41, 0x809F08);                                 // $80:9F08  JSR $9F41

    KIT_BLOCK(0x809F0B, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x8D, 0x9C, 0x9C, 0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $80:9F0B  LDA $088B
    kit_wr16(cpu, kit_abs(cpu, 0x1A5E), cpu->a);                         // $80:9F0E  STA $1A5E
    kit_wr16(cpu, kit_abs(cpu, 0x1A62), cpu->a);                         // $80:9F11  STA $1A62
    kit_wr16(cpu, kit_abs(cpu, 0x1A65), 0);                              // $80:9F14  STZ $1A65
    kit_wr16(cpu, kit_abs(cpu, 0x1A67), 0);                              // $80:9F17  STZ $1A67
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809F0B, 0x3E))); // $80:9F1A  LDA $3E
    kit_cmp16(cpu, 0x0068);                                              // $80:9F1C  CMP #$0068
    if (kit_branch(cpu, 0x809F0B, cpu->flag_z)) KIT_JMP(lbl::CODE_809F70, 0x809F1F); // $80:9F1F  BEQ $9F70

    KIT_BLOCK(0x809F21, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x809F21);                                                   // $80:9F21  RTS
}
