// Tracking camera reset on level entry: x bounds 0 and $0700, both targets
// cleared, the active hero's slot into DP $82, the targets of the level's
// frame camera (SceneMode 3: CODE_80C43B with the compare's carry set, and
// CODE_80C458; otherwise the look-ahead steps CODE_80C4A4 and CODE_80C4CA),
// the camera-section search CODE_B8A7E7 on the unlimited targets, the limits
// CODE_80C246; then the positions equal the targets, the velocities are 0 and
// the camera x steps back B pixels and walks to the target in N passes of 8
// pixels, each building and uploading the column at its right edge (B and N
// from the stream hooks: natively 264 and 33). Afterwards the next row and
// column are built into their buffers, FrameCounter is cleared and the
// parallax tables are built; $08A5 ends at camera x + 2.
//
// Bytes reconstructed from the routine's steps; the subtraction of the back
// step at $80:C56E and the load of the column count at $80:C57D are stated
// (the interpreter's hooks for the widened stream sit there), which fixes the
// lengths before them: the bound 0 is stored as LDA #$0000, STA $1B23. The
// host hooks answer for the two immediates (host_value). The bytes end with
// the RTS at $80:C5BC; the space up to CODE_80C955 holds other code and data.
// free bytes: $80:C501-$C506 LDA #$0000, STA $1B23 for "$1B23 = $0000", the stated address $80:C56E leaving room for no shorter form (stated)
// free bytes: $80:C523-$C52F BNE to the look-ahead targets, BRA over them (shortest)
// free bytes: $80:C59A-$C5A3 CLC, LDA $0895, ADC #$0008, STA $08A7 (shortest)
// stated at: $80:C56E SBC
// stated at: $80:C57D LDA
// stated at: $80:C580 block
// stated at: $80:C5BC RTS
//
// precision: reconstructed
//
//   $80:C501  A9 00 00     LDA #$0000
//   $80:C504  8D 23 1B     STA $1B23
//   $80:C507  A9 00 07     LDA #$0700
//   $80:C50A  8D 25 1B     STA $1B25
//   $80:C50D  9C 5D 1A     STZ $1A5D
//   $80:C510  9C 5F 1A     STZ $1A5F
//   $80:C513  9C 4F 1A     STZ $1A4F
//   $80:C516  9C 51 1A     STZ $1A51
//   $80:C519  20 A0 9B     JSR $9BA0
//   $80:C51C  84 82        STY $82
//   $80:C51E  A5 32        LDA $32
//   $80:C520  C9 03 00     CMP #$0003
//   $80:C523  D0 08        BNE $C52D
//   $80:C525  20 3B C4     JSR $C43B
//   $80:C528  20 58 C4     JSR $C458
//   $80:C52B  80 06        BRA $C533
//   $80:C52D  20 A4 C4     JSR $C4A4
//   $80:C530  20 CA C4     JSR $C4CA
//   $80:C533  22 E7 A7 B8  JSL $B8:A7E7
//   $80:C537  20 46 C2     JSR $C246
//   $80:C53A  AD 4F 1A     LDA $1A4F
//   $80:C53D  8D 4B 1A     STA $1A4B
//   $80:C540  AD 51 1A     LDA $1A51
//   $80:C543  8D 4D 1A     STA $1A4D
//   $80:C546  AD 5D 1A     LDA $1A5D
//   $80:C549  8D 61 1A     STA $1A61
//   $80:C54C  AD 5F 1A     LDA $1A5F
//   $80:C54F  8D 63 1A     STA $1A63
//   $80:C552  AD 50 1A     LDA $1A50
//   $80:C555  8D 95 08     STA $0895
//   $80:C558  AD 5E 1A     LDA $1A5E
//   $80:C55B  8D 8B 08     STA $088B
//   $80:C55E  9C 65 1A     STZ $1A65
//   $80:C561  9C 67 1A     STZ $1A67
//   $80:C564  9C 57 1A     STZ $1A57
//   $80:C567  9C 59 1A     STZ $1A59
//   $80:C56A  AD 8B 08     LDA $088B
//   $80:C56D  38           SEC
//   $80:C56E  E9 08 01     SBC #$0108  // host_value stream_backstep
//   $80:C571  8D 8B 08     STA $088B
//   $80:C574  A9 08 00     LDA #$0008
//   $80:C577  8D 75 0A     STA $0A75
//   $80:C57A  9C 5B 1A     STZ $1A5B
//   $80:C57D  A9 21 00     LDA #$0021  // host_value stream_column_count
//   $80:C580  48           PHA
//   $80:C581  22 FA 8D 81  JSL $81:8DFA
//   $80:C585  22 3F 88 81  JSL $81:883F
//   $80:C589  A9 08 00     LDA #$0008
//   $80:C58C  8D 75 0A     STA $0A75
//   $80:C58F  18           CLC
//   $80:C590  6D 8B 08     ADC $088B
//   $80:C593  8D 8B 08     STA $088B
//   $80:C596  68           PLA
//   $80:C597  3A           DEC A
//   $80:C598  D0 E6        BNE $C580
//   $80:C59A  18           CLC
//   $80:C59B  AD 95 08     LDA $0895
//   $80:C59E  69 08 00     ADC #$0008
//   $80:C5A1  8D A7 08     STA $08A7
//   $80:C5A4  22 EF 8C 81  JSL $81:8CEF
//   $80:C5A8  22 FA 8D 81  JSL $81:8DFA
//   $80:C5AC  AD 8B 08     LDA $088B
//   $80:C5AF  1A           INC A
//   $80:C5B0  8D A5 08     STA $08A5
//   $80:C5B3  64 28        STZ $28
//   $80:C5B5  22 89 94 81  JSL $81:9489
//   $80:C5B9  EE A5 08     INC $08A5
//   $80:C5BC  60           RTS
#include "recomp_labels.h"
#include "host_calls.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80C501_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C501_M0X0", 0x80C501);

    KIT_BLOCK(0x80C501, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0x9C, 0x9C, 0x9C, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $80:C501  LDA #$0000
    kit_wr16(cpu, kit_abs(cpu, 0x1B23), cpu->a);                         // $80:C504  STA $1B23
    kit_lda16(cpu, 0x0700);                                              // $80:C507  LDA #$0700
    kit_wr16(cpu, kit_abs(cpu, 0x1B25), cpu->a);                         // $80:C50A  STA $1B25
    kit_wr16(cpu, kit_abs(cpu, 0x1A5D), 0);                              // $80:C50D  STZ $1A5D
    kit_wr16(cpu, kit_abs(cpu, 0x1A5F), 0);                              // $80:C510  STZ $1A5F
    kit_wr16(cpu, kit_abs(cpu, 0x1A4F), 0);                              // $80:C513  STZ $1A4F
    kit_wr16(cpu, kit_abs(cpu, 0x1A51), 0);                              // $80:C516  STZ $1A51
    KIT_JSR(lbl::Player_GetIndexOffset, 0x80C519);                       // $80:C519  JSR $9BA0

    KIT_BLOCK(0x80C51C, kit_cycles(kW16, kW16, {0x84, 0xA5, 0xC9, 0xD0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80C51C, 0x82), cpu->y);                // $80:C51C  STY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80C51C, 0x32))); // $80:C51E  LDA $32
    kit_cmp16(cpu, 0x0003);                                              // $80:C520  CMP #$0003
    if (kit_branch(cpu, 0x80C51C, !cpu->flag_z)) goto block_C52D;        // $80:C523  BNE $C52D

    KIT_BLOCK(0x80C525, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C43B, 0x80C525);                                 // $80:C525  JSR $C43B

    KIT_BLOCK(0x80C528, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C458, 0x80C528);                                 // $80:C528  JSR $C458

    KIT_BLOCK(0x80C52B, kit_cycles(kW16, kW16, {0x80}));
    goto block_C533;                                                     // $80:C52B  BRA $C533

block_C52D:
    KIT_BLOCK(0x80C52D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C4A4, 0x80C52D);                                 // $80:C52D  JSR $C4A4

    KIT_BLOCK(0x80C530, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C4CA, 0x80C530);                                 // $80:C530  JSR $C4CA

block_C533:
    KIT_BLOCK(0x80C533, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8A7E7, 0x80C533);                                 // $80:C533  JSL $B8:A7E7

    KIT_BLOCK(0x80C537, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C246, 0x80C537);                                 // $80:C537  JSR $C246

    KIT_BLOCK(0x80C53A, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0x9C, 0x9C, 0x9C, 0x9C, 0xAD, 0x38, 0xE9, 0x8D, 0xA9, 0x8D, 0x9C, 0xA9}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A4F)));       // $80:C53A  LDA $1A4F
    kit_wr16(cpu, kit_abs(cpu, 0x1A4B), cpu->a);                         // $80:C53D  STA $1A4B
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A51)));       // $80:C540  LDA $1A51
    kit_wr16(cpu, kit_abs(cpu, 0x1A4D), cpu->a);                         // $80:C543  STA $1A4D
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A5D)));       // $80:C546  LDA $1A5D
    kit_wr16(cpu, kit_abs(cpu, 0x1A61), cpu->a);                         // $80:C549  STA $1A61
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A5F)));       // $80:C54C  LDA $1A5F
    kit_wr16(cpu, kit_abs(cpu, 0x1A63), cpu->a);                         // $80:C54F  STA $1A63
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A50)));       // $80:C552  LDA $1A50
    kit_wr16(cpu, kit_abs(cpu, 0x0895), cpu->a);                         // $80:C555  STA $0895
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A5E)));       // $80:C558  LDA $1A5E
    kit_wr16(cpu, kit_abs(cpu, 0x088B), cpu->a);                         // $80:C55B  STA $088B
    kit_wr16(cpu, kit_abs(cpu, 0x1A65), 0);                              // $80:C55E  STZ $1A65
    kit_wr16(cpu, kit_abs(cpu, 0x1A67), 0);                              // $80:C561  STZ $1A67
    kit_wr16(cpu, kit_abs(cpu, 0x1A57), 0);                              // $80:C564  STZ $1A57
    kit_wr16(cpu, kit_abs(cpu, 0x1A59), 0);                              // $80:C567  STZ $1A59
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $80:C56A  LDA $088B
    kit_sec(cpu);                                                        // $80:C56D  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_host_value(cpu, host_call::stream_backstep, 0x0108)); // $80:C56E  SBC #$0108
    kit_wr16(cpu, kit_abs(cpu, 0x088B), cpu->a);                         // $80:C571  STA $088B
    kit_lda16(cpu, 0x0008);                                              // $80:C574  LDA #$0008
    kit_wr16(cpu, kit_abs(cpu, 0x0A75), cpu->a);                         // $80:C577  STA $0A75
    kit_wr16(cpu, kit_abs(cpu, 0x1A5B), 0);                              // $80:C57A  STZ $1A5B
    kit_lda16(cpu, kit_host_value(cpu, host_call::stream_column_count, 0x0021)); // $80:C57D  LDA #$0021

block_C580:
    KIT_BLOCK(0x80C580, kit_cycles(kW16, kW16, {0x48, 0x22}));
    kit_pha16(cpu);                                                      // $80:C580  PHA
    KIT_JSL(lbl::Level_BuildTilemapColumn_TypeB, 0x80C581);              // $80:C581  JSL $81:8DFA

    KIT_BLOCK(0x80C585, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0x80C585);                // $80:C585  JSL $81:883F

    KIT_BLOCK(0x80C589, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x18, 0x6D, 0x8D, 0x68, 0x3A, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x0008);                                    // $80:C589  LDA #$0008
    kit_wr16(cpu, kit_abs(cpu, 0x0A75), cpu->a);                         // $80:C58C  STA $0A75
    kit_clc(cpu);                                                        // $80:C58F  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $80:C590  ADC $088B
    kit_wr16(cpu, kit_abs(cpu, 0x088B), cpu->a);                         // $80:C593  STA $088B
    kit_pla16<kNoFlags>(cpu);                                            // $80:C596  PLA
    kit_dec_a16(cpu);                                                    // $80:C597  DEC A
    if (kit_branch(cpu, 0x80C589, !cpu->flag_z)) goto block_C580;        // $80:C598  BNE $C580

    KIT_BLOCK(0x80C59A, kit_cycles(kW16, kW16, {0x18, 0xAD, 0x69, 0x8D, 0x22}));
    kit_clc(cpu);                                                        // $80:C59A  CLC
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $80:C59B  LDA $0895
    kit_adc16(cpu, 0x0008);                                              // $80:C59E  ADC #$0008
    kit_wr16(cpu, kit_abs(cpu, 0x08A7), cpu->a);                         // $80:C5A1  STA $08A7
    KIT_JSL(lbl::CODE_818CEF, 0x80C5A4);                                 // $80:C5A4  JSL $81:8CEF

    KIT_BLOCK(0x80C5A8, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_BuildTilemapColumn_TypeB, 0x80C5A8);              // $80:C5A8  JSL $81:8DFA

    KIT_BLOCK(0x80C5AC, kit_cycles(kW16, kW16, {0xAD, 0x1A, 0x8D, 0x64, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $80:C5AC  LDA $088B
    kit_inc_a16(cpu);                                                    // $80:C5AF  INC A
    kit_wr16(cpu, kit_abs(cpu, 0x08A5), cpu->a);                         // $80:C5B0  STA $08A5
    kit_wr16(cpu, kit_dp_c(cpu, 0x80C5AC, 0x28), 0);                     // $80:C5B3  STZ $28
    KIT_JSL(lbl::HDMA_BuildParallaxScrollTables, 0x80C5B5);              // $80:C5B5  JSL $81:9489

    KIT_BLOCK(0x80C5B9, kit_cycles(kW16, kW16, {0xEE, 0x60}));
    kit_inc16(cpu, kit_abs(cpu, 0x08A5));                                // $80:C5B9  INC $08A5
    KIT_RTS(0x80C5BC);                                                   // $80:C5BC  RTS
}
