// Save record builder: assembles the live game's 278-byte save record in the
// staging buffer $7E:79FC-$7E:7B11 (the record is cleared first):
//   offset 0/2     check values (XOR and sum of the words at offsets 4-$114),
//                  stored last
//   offset 4/6     the signature words $4D4F and $5353
//   offset 8       PlayerModeFlag (dp $42), low byte
//   offset 9/11    the direct-page words $46 and $48
//   offset 13      EntranceNumber (dp $3E), low byte
//   offset 14      the progress count (low byte of dp $4E after CODE_B89905)
//   offset 16-271  EntranceFlags $0583-$0682 (through the data bank)
//   offset 277     GameStateFlags ($0579), stored as a word at $7E:7B11, so
//                  its high byte lands in $7E:7B12, outside the record
// Offsets 15 and 272-276 are 0. Leaves $7A-$7C on the staging buffer and
// the check values in dp $76/$78.
//
// Bytes assembled from the routine's steps.
//
// free bytes: $B8:938E $B8:9394 $B8:939C $B8:93A2 $B8:93A8 $B8:93DE $B8:93E4 the
// direct-page words and bytes $46, $48, $42, $3E, $4E, $76 and $78 loaded direct page (shortest)
// Not listed: $B8:93EB-$93F3, the 9 bytes between the RTS and CODE_B893F4.
//
// precision: reconstructed
//
//   $B8:9359  A2 15 01     LDX #$0115
//   $B8:935C  A9 00 00     LDA #$0000
//   $B8:935F  E2 20        SEP #$20
//   $B8:9361  9F FC 79 7E  STA $7E:79FC,X
//   $B8:9365  CA           DEX
//   $B8:9366  10 F9        BPL $9361
//   $B8:9368  C2 20        REP #$20
//   $B8:936A  22 05 99 B8  JSL $B8:9905
//   $B8:936E  AD 79 05     LDA $0579
//   $B8:9371  8F 11 7B 7E  STA $7E:7B11
//   $B8:9375  A9 00 00     LDA #$0000
//   $B8:9378  8F FC 79 7E  STA $7E:79FC
//   $B8:937C  8F FE 79 7E  STA $7E:79FE
//   $B8:9380  A9 4F 4D     LDA #$4D4F
//   $B8:9383  8F 00 7A 7E  STA $7E:7A00
//   $B8:9387  A9 53 53     LDA #$5353
//   $B8:938A  8F 02 7A 7E  STA $7E:7A02
//   $B8:938E  A5 46        LDA $46
//   $B8:9390  8F 05 7A 7E  STA $7E:7A05
//   $B8:9394  A5 48        LDA $48
//   $B8:9396  8F 07 7A 7E  STA $7E:7A07
//   $B8:939A  E2 20        SEP #$20
//   $B8:939C  A5 42        LDA $42
//   $B8:939E  8F 04 7A 7E  STA $7E:7A04
//   $B8:93A2  A5 3E        LDA $3E
//   $B8:93A4  8F 09 7A 7E  STA $7E:7A09
//   $B8:93A8  A5 4E        LDA $4E
//   $B8:93AA  8F 0A 7A 7E  STA $7E:7A0A
//   $B8:93AE  A9 00        LDA #$00
//   $B8:93B0  8F 0B 7A 7E  STA $7E:7A0B
//   $B8:93B4  A9 00        LDA #$00
//   $B8:93B6  8F 0C 7B 7E  STA $7E:7B0C
//   $B8:93BA  8F 0E 7B 7E  STA $7E:7B0E
//   $B8:93BE  8F 0F 7B 7E  STA $7E:7B0F
//   $B8:93C2  8F 10 7B 7E  STA $7E:7B10
//   $B8:93C6  A2 FF 00     LDX #$00FF
//   $B8:93C9  BD 83 05     LDA $0583,X
//   $B8:93CC  9F 0C 7A 7E  STA $7E:7A0C,X
//   $B8:93D0  CA           DEX
//   $B8:93D1  10 F6        BPL $93C9
//   $B8:93D3  C2 20        REP #$20
//   $B8:93D5  A9 7E 00     LDA #$007E
//   $B8:93D8  A0 FC 79     LDY #$79FC
//   $B8:93DB  20 AC 96     JSR $96AC
//   $B8:93DE  A5 76        LDA $76
//   $B8:93E0  8F FC 79 7E  STA $7E:79FC
//   $B8:93E4  A5 78        LDA $78
//   $B8:93E6  8F FE 79 7E  STA $7E:79FE
//   $B8:93EA  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B89359_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B89359_M0X0", 0xB89359);

    KIT_BLOCK(0xB89359, kit_cycles(kW16, kW16, {0xA2, 0xA9, 0xE2}));
    kit_ldx16<kNoFlags>(cpu, 0x0115);                                    // $B8:9359  LDX #$0115
    kit_lda16(cpu, 0x0000);                                              // $B8:935C  LDA #$0000
    kit_sep(cpu, 0x20);                                                  // $B8:935F  SEP #$20

block_9361:
    KIT_BLOCK(0xB89361, kit_cycles(kW8, kW16, {0x9F, 0xCA, 0x10}));
    kit_wr8(cpu, kit_long_x(cpu, 0x7E79FC), cpu->a);                     // $B8:9361  STA $7E:79FC,X
    kit_dex16(cpu);                                                      // $B8:9365  DEX
    if (kit_branch(cpu, 0xB89361, !cpu->flag_n)) goto block_9361;        // $B8:9366  BPL $9361

    KIT_BLOCK(0xB89368, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x22}));
    kit_rep(cpu, 0x20);                                                  // $B8:9368  REP #$20
    KIT_JSL(lbl::CODE_B89905, 0xB8936A);                                 // $B8:936A  JSL $B8:9905

    KIT_BLOCK(0xB8936E, kit_cycles(kW16, kW16, {0xAD, 0x8F, 0xA9, 0x8F, 0x8F, 0xA9, 0x8F, 0xA9, 0x8F, 0xA5, 0x8F, 0xA5, 0x8F, 0xE2}) + kit_cycles(kW8, kW16, {0xA5, 0x8F, 0xA5, 0x8F, 0xA5, 0x8F, 0xA9, 0x8F, 0xA9, 0x8F, 0x8F, 0x8F, 0x8F, 0xA2}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $B8:936E  LDA $0579
    kit_wr16(cpu, kit_long(cpu, 0x7E7B11), cpu->a);                      // $B8:9371  STA $7E:7B11
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B8:9375  LDA #$0000
    kit_wr16(cpu, kit_long(cpu, 0x7E79FC), cpu->a);                      // $B8:9378  STA $7E:79FC
    kit_wr16(cpu, kit_long(cpu, 0x7E79FE), cpu->a);                      // $B8:937C  STA $7E:79FE
    kit_lda16<kNoFlags>(cpu, 0x4D4F);                                    // $B8:9380  LDA #$4D4F
    kit_wr16(cpu, kit_long(cpu, 0x7E7A00), cpu->a);                      // $B8:9383  STA $7E:7A00
    kit_lda16<kNoFlags>(cpu, 0x5353);                                    // $B8:9387  LDA #$5353
    kit_wr16(cpu, kit_long(cpu, 0x7E7A02), cpu->a);                      // $B8:938A  STA $7E:7A02
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8936E, 0x46))); // $B8:938E  LDA $46
    kit_wr16(cpu, kit_long(cpu, 0x7E7A05), cpu->a);                      // $B8:9390  STA $7E:7A05
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8936E, 0x48)));        // $B8:9394  LDA $48
    kit_wr16(cpu, kit_long(cpu, 0x7E7A07), cpu->a);                      // $B8:9396  STA $7E:7A07
    kit_sep(cpu, 0x20);                                                  // $B8:939A  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xB8936E, 0x42))); // $B8:939C  LDA $42
    kit_wr8(cpu, kit_long(cpu, 0x7E7A04), cpu->a);                       // $B8:939E  STA $7E:7A04
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xB8936E, 0x3E))); // $B8:93A2  LDA $3E
    kit_wr8(cpu, kit_long(cpu, 0x7E7A09), cpu->a);                       // $B8:93A4  STA $7E:7A09
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xB8936E, 0x4E))); // $B8:93A8  LDA $4E
    kit_wr8(cpu, kit_long(cpu, 0x7E7A0A), cpu->a);                       // $B8:93AA  STA $7E:7A0A
    kit_lda8<kNoFlags>(cpu, 0x00);                                       // $B8:93AE  LDA #$00
    kit_wr8(cpu, kit_long(cpu, 0x7E7A0B), cpu->a);                       // $B8:93B0  STA $7E:7A0B
    kit_lda8<kNoFlags>(cpu, 0x00);                                       // $B8:93B4  LDA #$00
    kit_wr8(cpu, kit_long(cpu, 0x7E7B0C), cpu->a);                       // $B8:93B6  STA $7E:7B0C
    kit_wr8(cpu, kit_long(cpu, 0x7E7B0E), cpu->a);                       // $B8:93BA  STA $7E:7B0E
    kit_wr8(cpu, kit_long(cpu, 0x7E7B0F), cpu->a);                       // $B8:93BE  STA $7E:7B0F
    kit_wr8(cpu, kit_long(cpu, 0x7E7B10), cpu->a);                       // $B8:93C2  STA $7E:7B10
    kit_ldx16<kNoFlags>(cpu, 0x00FF);                                    // $B8:93C6  LDX #$00FF

block_93C9:
    KIT_BLOCK(0xB893C9, kit_cycles(kW8, kW16, {0xBD, 0x9F, 0xCA, 0x10}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, 0xB893C9, 0x0583))); // $B8:93C9  LDA $0583,X
    kit_wr8(cpu, kit_long_x(cpu, 0x7E7A0C), cpu->a);                     // $B8:93CC  STA $7E:7A0C,X
    kit_dex16(cpu);                                                      // $B8:93D0  DEX
    if (kit_branch(cpu, 0xB893C9, !cpu->flag_n)) goto block_93C9;        // $B8:93D1  BPL $93C9

    KIT_BLOCK(0xB893D3, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0xA0, 0x20}));
    kit_rep(cpu, 0x20);                                                  // $B8:93D3  REP #$20
    kit_lda16<kNoFlags>(cpu, 0x007E);                                    // $B8:93D5  LDA #$007E
    kit_ldy16(cpu, 0x79FC);                                              // $B8:93D8  LDY #$79FC
    KIT_JSR(lbl::CODE_B896AC, 0xB893DB);                                 // $B8:93DB  JSR $96AC

    KIT_BLOCK(0xB893DE, kit_cycles(kW16, kW16, {0xA5, 0x8F, 0xA5, 0x8F, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB893DE, 0x76))); // $B8:93DE  LDA $76
    kit_wr16(cpu, kit_long(cpu, 0x7E79FC), cpu->a);                      // $B8:93E0  STA $7E:79FC
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB893DE, 0x78)));        // $B8:93E4  LDA $78
    kit_wr16(cpu, kit_long(cpu, 0x7E79FE), cpu->a);                      // $B8:93E6  STA $7E:79FE
    KIT_RTS(0xB893EA);                                                   // $B8:93EA  RTS
}
