// Sample-set transfer: walks the sample-id list at SampleListPointer (ended
// by $FFFF). For each id it notes the directory index in SampleIndexTable,
// sends the sample's bytes (found through the sample pointer table at
// $89:FF00, three bytes per id) to SampleDataPointer on, then the 4-byte
// directory entry (start, loop) to SampleDirectoryPointer, taken from direct
// page $08-$0B through the block sender's header skip. After the list it
// sends the whole SampleIndexTable ($7E:7000-$7E:70FE) to sound-CPU $04E0.
// Nothing is checked: ids, pointers and counts are used as read.
//
// Bytes reconstructed from the routine's steps; the block addresses and the
// three call sites fix the instruction lengths.
//
// free bytes: $8A:B4C7 JMP $B44A, not BRA: the stated addresses fix its length (stated)
// free bytes: $8A:B455 $8A:B45D $10 direct page, not absolute $0010 (shortest)
// free bytes: $8A:B46A $8A:B49D $8A:B4CD $4C direct page, not absolute $004C (shortest)
// free bytes: $8A:B473 $8A:B4A2 $8A:B4D2 $4E direct page, not absolute $004E (shortest)
// free bytes: $8A:B47A $8A:B496 $0C direct page, not absolute $000C (shortest)
// free bytes: $8A:B481 $8A:B4C0 $0E direct page, not absolute $000E (shortest)
// free bytes: $8A:B483 $8A:B4A7 $8A:B4D7 $4F direct page, not absolute $004F (shortest)
// free bytes: $8A:B487 $8A:B491 $8A:B4BD $8A:B4C2 $06 direct page, not absolute $0006 (shortest)
// free bytes: $8A:B48A $07 direct page, not absolute $0007 (shortest)
// free bytes: $8A:B493 $08 direct page, not absolute $0008 (shortest)
// free bytes: $8A:B498 $0A direct page, not absolute $000A (shortest)
// free bytes: $8A:B4AB $8A:B4B5 $8A:B4BB $04 direct page, not absolute $0004 (shortest)
// free bytes: $8A:B4AE $05 direct page, not absolute $0005 (shortest)
// stated at: $8A:B451 block
// stated at: $8A:B48C JSR CODE_8AB4FF
// stated at: $8A:B48F block
// stated at: $8A:B4B0 JSR CODE_8AB4FF
// stated at: $8A:B4B3 block
// stated at: $8A:B4CA block
// stated at: $8A:B4E0 JSR CODE_8AB4FF
// stated at: $8A:B4E3 block
//
// precision: reconstructed
//
//   $8A:B44A  B7 12        LDA [$12],Y
//   $8A:B44C  C9 FF FF     CMP #$FFFF
//   $8A:B44F  F0 79        BEQ $B4CA
//   $8A:B451  5A           PHY
//   $8A:B452  AA           TAX
//   $8A:B453  E2 20        SEP #$20
//   $8A:B455  A5 10        LDA $10
//   $8A:B457  9F 00 70 7E  STA $7E:7000,X
//   $8A:B45B  C2 20        REP #$20
//   $8A:B45D  E6 10        INC $10
//   $8A:B45F  B7 12        LDA [$12],Y
//   $8A:B461  0A           ASL A
//   $8A:B462  18           CLC
//   $8A:B463  77 12        ADC [$12],Y
//   $8A:B465  AA           TAX
//   $8A:B466  BF 00 FF 89  LDA $89:FF00,X
//   $8A:B46A  85 4C        STA $4C
//   $8A:B46C  BF 02 FF 89  LDA $89:FF02,X
//   $8A:B470  29 FF 00     AND #$00FF
//   $8A:B473  85 4E        STA $4E
//   $8A:B475  A0 00 00     LDY #$0000
//   $8A:B478  B7 4C        LDA [$4C],Y
//   $8A:B47A  85 0C        STA $0C
//   $8A:B47C  A0 02 00     LDY #$0002
//   $8A:B47F  B7 4C        LDA [$4C],Y
//   $8A:B481  85 0E        STA $0E
//   $8A:B483  85 4F        STA $4F
//   $8A:B485  E2 20        SEP #$20
//   $8A:B487  A5 06        LDA $06
//   $8A:B489  EB           XBA
//   $8A:B48A  A5 07        LDA $07
//   $8A:B48C  20 FF B4     JSR $B4FF
//   $8A:B48F  C2 20        REP #$20
//   $8A:B491  A5 06        LDA $06
//   $8A:B493  85 08        STA $08
//   $8A:B495  18           CLC
//   $8A:B496  65 0C        ADC $0C
//   $8A:B498  85 0A        STA $0A
//   $8A:B49A  A9 04 00     LDA #$0004
//   $8A:B49D  85 4C        STA $4C
//   $8A:B49F  A9 00 00     LDA #$0000
//   $8A:B4A2  85 4E        STA $4E
//   $8A:B4A4  A9 04 00     LDA #$0004
//   $8A:B4A7  85 4F        STA $4F
//   $8A:B4A9  E2 20        SEP #$20
//   $8A:B4AB  A5 04        LDA $04
//   $8A:B4AD  EB           XBA
//   $8A:B4AE  A5 05        LDA $05
//   $8A:B4B0  20 FF B4     JSR $B4FF
//   $8A:B4B3  C2 20        REP #$20
//   $8A:B4B5  A5 04        LDA $04
//   $8A:B4B7  18           CLC
//   $8A:B4B8  69 04 00     ADC #$0004
//   $8A:B4BB  85 04        STA $04
//   $8A:B4BD  A5 06        LDA $06
//   $8A:B4BF  18           CLC
//   $8A:B4C0  65 0E        ADC $0E
//   $8A:B4C2  85 06        STA $06
//   $8A:B4C4  7A           PLY
//   $8A:B4C5  C8           INY
//   $8A:B4C6  C8           INY
//   $8A:B4C7  4C 4A B4     JMP $B44A
//   $8A:B4CA  A9 FC 6F     LDA #$6FFC
//   $8A:B4CD  85 4C        STA $4C
//   $8A:B4CF  A9 7E 00     LDA #$007E
//   $8A:B4D2  85 4E        STA $4E
//   $8A:B4D4  A9 FF 00     LDA #$00FF
//   $8A:B4D7  85 4F        STA $4F
//   $8A:B4D9  E2 20        SEP #$20
//   $8A:B4DB  A9 E0        LDA #$E0
//   $8A:B4DD  EB           XBA
//   $8A:B4DE  A9 04        LDA #$04
//   $8A:B4E0  20 FF B4     JSR $B4FF
//   $8A:B4E3  C2 20        REP #$20
//   $8A:B4E5  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8AB44A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8AB44A_M0X0", 0x8AB44A);

block_B44A:
    KIT_BLOCK(0x8AB44A, kit_cycles(kW16, kW16, {0xB7, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0x8AB44A, 0x12))); // $8A:B44A  LDA [$12],Y
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0xFFFF);                             // $8A:B44C  CMP #$FFFF
    if (kit_branch(cpu, 0x8AB44A, cpu->flag_z)) goto block_B4CA;         // $8A:B44F  BEQ $B4CA

    KIT_BLOCK(0x8AB451, kit_cycles(kW16, kW16, {0x5A, 0xAA, 0xE2}) + kit_cycles(kW8, kW16, {0xA5, 0x9F, 0xC2}) + kit_cycles(kW16, kW16, {0xE6, 0xB7, 0x0A, 0x18, 0x77, 0xAA, 0xBF, 0x85, 0xBF, 0x29, 0x85, 0xA0, 0xB7, 0x85, 0xA0, 0xB7, 0x85, 0x85, 0xE2}) + kit_cycles(kW8, kW16, {0xA5, 0xEB, 0xA5, 0x20}));
    kit_phy16(cpu);                                                      // $8A:B451  PHY
    kit_tax16(cpu);                                                      // $8A:B452  TAX
    kit_sep(cpu, 0x20);                                                  // $8A:B453  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x8AB451, 0x10)));          // $8A:B455  LDA $10
    kit_wr8(cpu, kit_long_x(cpu, 0x7E7000), cpu->a);                     // $8A:B457  STA $7E:7000,X
    kit_rep(cpu, 0x20);                                                  // $8A:B45B  REP #$20
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0x8AB451, 0x10));             // $8A:B45D  INC $10
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0x8AB451, 0x12))); // $8A:B45F  LDA [$12],Y
    kit_asl_a16<kNoFlags>(cpu);                                          // $8A:B461  ASL A
    kit_clc(cpu);                                                        // $8A:B462  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0x8AB451, 0x12))); // $8A:B463  ADC [$12],Y
    kit_tax16<kNoFlags>(cpu);                                            // $8A:B465  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x89FF00)));  // $8A:B466  LDA $89:FF00,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB451, 0x4C), cpu->a);                // $8A:B46A  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x89FF02)));  // $8A:B46C  LDA $89:FF02,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $8A:B470  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB451, 0x4E), cpu->a);                // $8A:B473  STA $4E
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $8A:B475  LDY #$0000
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0x8AB451, 0x4C))); // $8A:B478  LDA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB451, 0x0C), cpu->a);                // $8A:B47A  STA $0C
    kit_ldy16<kNoFlags>(cpu, 0x0002);                                    // $8A:B47C  LDY #$0002
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0x8AB451, 0x4C))); // $8A:B47F  LDA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB451, 0x0E), cpu->a);                // $8A:B481  STA $0E
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB451, 0x4F), cpu->a);                // $8A:B483  STA $4F
    kit_sep(cpu, 0x20);                                                  // $8A:B485  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x8AB451, 0x06))); // $8A:B487  LDA $06
    kit_xba<kNoFlags>(cpu);                                              // $8A:B489  XBA
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x8AB451, 0x07)));          // $8A:B48A  LDA $07
    KIT_JSR(lbl::CODE_8AB4FF, 0x8AB48C);                                 // $8A:B48C  JSR $B4FF

    KIT_BLOCK(0x8AB48F, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x85, 0x18, 0x65, 0x85, 0xA9, 0x85, 0xA9, 0x85, 0xA9, 0x85, 0xE2}) + kit_cycles(kW8, kW16, {0xA5, 0xEB, 0xA5, 0x20}));
    kit_rep(cpu, 0x20);                                                  // $8A:B48F  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8AB48F, 0x06))); // $8A:B491  LDA $06
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB48F, 0x08), cpu->a);                // $8A:B493  STA $08
    kit_clc(cpu);                                                        // $8A:B495  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8AB48F, 0x0C))); // $8A:B496  ADC $0C
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB48F, 0x0A), cpu->a);                // $8A:B498  STA $0A
    kit_lda16<kNoFlags>(cpu, 0x0004);                                    // $8A:B49A  LDA #$0004
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB48F, 0x4C), cpu->a);                // $8A:B49D  STA $4C
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $8A:B49F  LDA #$0000
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB48F, 0x4E), cpu->a);                // $8A:B4A2  STA $4E
    kit_lda16(cpu, 0x0004);                                              // $8A:B4A4  LDA #$0004
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB48F, 0x4F), cpu->a);                // $8A:B4A7  STA $4F
    kit_sep(cpu, 0x20);                                                  // $8A:B4A9  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x8AB48F, 0x04))); // $8A:B4AB  LDA $04
    kit_xba<kNoFlags>(cpu);                                              // $8A:B4AD  XBA
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x8AB48F, 0x05)));          // $8A:B4AE  LDA $05
    KIT_JSR(lbl::CODE_8AB4FF, 0x8AB4B0);                                 // $8A:B4B0  JSR $B4FF

    KIT_BLOCK(0x8AB4B3, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x85, 0xA5, 0x18, 0x65, 0x85, 0x7A, 0xC8, 0xC8, 0x4C}));
    kit_rep(cpu, 0x20);                                                  // $8A:B4B3  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8AB4B3, 0x04))); // $8A:B4B5  LDA $04
    kit_clc(cpu);                                                        // $8A:B4B7  CLC
    kit_adc16<kNoFlags>(cpu, 0x0004);                                    // $8A:B4B8  ADC #$0004
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB4B3, 0x04), cpu->a);                // $8A:B4BB  STA $04
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8AB4B3, 0x06))); // $8A:B4BD  LDA $06
    kit_clc(cpu);                                                        // $8A:B4BF  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8AB4B3, 0x0E))); // $8A:B4C0  ADC $0E
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB4B3, 0x06), cpu->a);                // $8A:B4C2  STA $06
    kit_ply16<kNoFlags>(cpu);                                            // $8A:B4C4  PLY
    kit_iny16<kNoFlags>(cpu);                                            // $8A:B4C5  INY
    kit_iny16(cpu);                                                      // $8A:B4C6  INY
    goto block_B44A;                                                     // $8A:B4C7  JMP $B44A

block_B4CA:
    KIT_BLOCK(0x8AB4CA, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0xA9, 0x85, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0xEB, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x6FFC);                                    // $8A:B4CA  LDA #$6FFC
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB4CA, 0x4C), cpu->a);                // $8A:B4CD  STA $4C
    kit_lda16<kNoFlags>(cpu, 0x007E);                                    // $8A:B4CF  LDA #$007E
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB4CA, 0x4E), cpu->a);                // $8A:B4D2  STA $4E
    kit_lda16(cpu, 0x00FF);                                              // $8A:B4D4  LDA #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB4CA, 0x4F), cpu->a);                // $8A:B4D7  STA $4F
    kit_sep(cpu, 0x20);                                                  // $8A:B4D9  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0xE0);                                       // $8A:B4DB  LDA #$E0
    kit_xba<kNoFlags>(cpu);                                              // $8A:B4DD  XBA
    kit_lda8(cpu, 0x04);                                                 // $8A:B4DE  LDA #$04
    KIT_JSR(lbl::CODE_8AB4FF, 0x8AB4E0);                                 // $8A:B4E0  JSR $B4FF

    KIT_BLOCK(0x8AB4E3, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_rep(cpu, 0x20);                                                  // $8A:B4E3  REP #$20
    KIT_RTS(0x8AB4E5);                                                   // $8A:B4E5  RTS
}
