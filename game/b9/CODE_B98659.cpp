// Shared set-up of the colour-gradient display handlers: copies the two
// gradient tables of the image to WRAM ($B9:96E6, 544 bytes, to $1B41;
// then $B9:98EA, 160 bytes, to $1D51, over the last 16 bytes of the first
// copy), programs HDMA channels 1 and 2 (CGADD twice, CGDATA twice, from $1D51
// and $1B41) and channel 3 (BG3HOFS twice, from $0697), builds the four-entry
// BG3 scroll table at $0697, stores $0E01 in DmaEnableShadow and resets the
// FadeState words $1DF9 = $0024, $1DF5 = $1DF3 = $1DF1 = 0, $1DF7 = $FFFF.
// Returns with A = $FFFF and X = $0697.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths up to $B9:867B. The last block's forms (word stores of
// the channel words through X, zero stores as STZ, each line count loaded
// afresh) follow the display handlers of the same area; they end at $B9:86F7,
// and the four bytes before $B9:86FC are not known and not listed.
//
// free bytes: none
//
// stated at: $B9:865C block
// stated at: $B9:866A block
// stated at: $B9:866D block
// stated at: $B9:867B block
//
// precision: reconstructed
//
//   $B9:8659  A2 00 00     LDX #$0000
//   $B9:865C  BF E6 96 B9  LDA $B9:96E6,X
//   $B9:8660  9D 41 1B     STA $1B41,X
//   $B9:8663  E8           INX
//   $B9:8664  E8           INX
//   $B9:8665  E0 20 02     CPX #$0220
//   $B9:8668  D0 F2        BNE $865C
//   $B9:866A  A2 00 00     LDX #$0000
//   $B9:866D  BF EA 98 B9  LDA $B9:98EA,X
//   $B9:8671  9D 51 1D     STA $1D51,X
//   $B9:8674  E8           INX
//   $B9:8675  E8           INX
//   $B9:8676  E0 A0 00     CPX #$00A0
//   $B9:8679  D0 F2        BNE $866D
//   $B9:867B  E2 20        SEP #$20
//   $B9:867D  A2 03 21     LDX #$2103
//   $B9:8680  8E 10 43     STX $4310
//   $B9:8683  A2 51 1D     LDX #$1D51
//   $B9:8686  8E 12 43     STX $4312
//   $B9:8689  9C 14 43     STZ $4314
//   $B9:868C  9C 17 43     STZ $4317
//   $B9:868F  A2 03 21     LDX #$2103
//   $B9:8692  8E 20 43     STX $4320
//   $B9:8695  A2 41 1B     LDX #$1B41
//   $B9:8698  8E 22 43     STX $4322
//   $B9:869B  9C 24 43     STZ $4324
//   $B9:869E  9C 27 43     STZ $4327
//   $B9:86A1  A2 02 11     LDX #$1102
//   $B9:86A4  8E 30 43     STX $4330
//   $B9:86A7  A2 97 06     LDX #$0697
//   $B9:86AA  8E 32 43     STX $4332
//   $B9:86AD  9C 34 43     STZ $4334
//   $B9:86B0  9C 37 43     STZ $4337
//   $B9:86B3  C2 20        REP #$20
//   $B9:86B5  A9 48 00     LDA #$0048
//   $B9:86B8  8D 97 06     STA $0697
//   $B9:86BB  9C 98 06     STZ $0698
//   $B9:86BE  A9 08 00     LDA #$0008
//   $B9:86C1  8D 9A 06     STA $069A
//   $B9:86C4  9C 9B 06     STZ $069B
//   $B9:86C7  A9 08 00     LDA #$0008
//   $B9:86CA  8D 9D 06     STA $069D
//   $B9:86CD  9C 9E 06     STZ $069E
//   $B9:86D0  A9 10 00     LDA #$0010
//   $B9:86D3  8D A0 06     STA $06A0
//   $B9:86D6  9C A1 06     STZ $06A1
//   $B9:86D9  9C A3 06     STZ $06A3
//   $B9:86DC  A9 01 0E     LDA #$0E01
//   $B9:86DF  8D 03 1B     STA $1B03
//   $B9:86E2  A9 24 00     LDA #$0024
//   $B9:86E5  8D F9 1D     STA $1DF9
//   $B9:86E8  9C F5 1D     STZ $1DF5
//   $B9:86EB  9C F3 1D     STZ $1DF3
//   $B9:86EE  9C F1 1D     STZ $1DF1
//   $B9:86F1  A9 FF FF     LDA #$FFFF
//   $B9:86F4  8D F7 1D     STA $1DF7
//   $B9:86F7  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98659_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98659_M0X0", 0xB98659);

    KIT_BLOCK(0xB98659, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                   // $B9:8659  LDX #$0000

block_865C:
    KIT_BLOCK(0xB9865C, kit_cycles(kW16, kW16, {0xBF, 0x9D, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB996E6))); // $B9:865C  LDA $B9:96E6,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1B41), cpu->a);                      // $B9:8660  STA $1B41,X
    kit_inx16<kNoFlags>(cpu);                                           // $B9:8663  INX
    kit_inx16<kNoFlags>(cpu);                                           // $B9:8664  INX
    kit_cpx16<kFlagZ>(cpu, 0x0220);                                     // $B9:8665  CPX #$0220
    if (kit_branch(cpu, 0xB9865C, !cpu->flag_z)) goto block_865C;       // $B9:8668  BNE $865C

    KIT_BLOCK(0xB9866A, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                   // $B9:866A  LDX #$0000

block_866D:
    KIT_BLOCK(0xB9866D, kit_cycles(kW16, kW16, {0xBF, 0x9D, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB998EA))); // $B9:866D  LDA $B9:98EA,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1D51), cpu->a);                      // $B9:8671  STA $1D51,X
    kit_inx16<kNoFlags>(cpu);                                           // $B9:8674  INX
    kit_inx16<kNoFlags>(cpu);                                           // $B9:8675  INX
    kit_cpx16(cpu, 0x00A0);                                             // $B9:8676  CPX #$00A0
    if (kit_branch(cpu, 0xB9866D, !cpu->flag_z)) goto block_866D;       // $B9:8679  BNE $866D

    KIT_BLOCK(0xB9867B, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA2, 0x8E, 0xA2, 0x8E, 0x9C, 0x9C, 0xA2, 0x8E, 0xA2, 0x8E, 0x9C, 0x9C, 0xA2, 0x8E, 0xA2, 0x8E, 0x9C, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x9C, 0xA9, 0x8D, 0x9C, 0xA9, 0x8D, 0x9C, 0xA9, 0x8D, 0x9C, 0x9C, 0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0x9C, 0x9C, 0xA9, 0x8D, 0x60}));
    kit_sep(cpu, 0x20);                                                 // $B9:867B  SEP #$20
    kit_ldx16<kNoFlags>(cpu, 0x2103);                                   // $B9:867D  LDX #$2103
    kit_wr16(cpu, kit_abs(cpu, 0x4310), cpu->x);                        // $B9:8680  STX $4310
    kit_ldx16<kNoFlags>(cpu, 0x1D51);                                   // $B9:8683  LDX #$1D51
    kit_wr16(cpu, kit_abs(cpu, 0x4312), cpu->x);                        // $B9:8686  STX $4312
    kit_wr8(cpu, kit_abs(cpu, 0x4314), 0);                              // $B9:8689  STZ $4314
    kit_wr8(cpu, kit_abs(cpu, 0x4317), 0);                              // $B9:868C  STZ $4317
    kit_ldx16<kNoFlags>(cpu, 0x2103);                                   // $B9:868F  LDX #$2103
    kit_wr16(cpu, kit_abs(cpu, 0x4320), cpu->x);                        // $B9:8692  STX $4320
    kit_ldx16<kNoFlags>(cpu, 0x1B41);                                   // $B9:8695  LDX #$1B41
    kit_wr16(cpu, kit_abs(cpu, 0x4322), cpu->x);                        // $B9:8698  STX $4322
    kit_wr8(cpu, kit_abs(cpu, 0x4324), 0);                              // $B9:869B  STZ $4324
    kit_wr8(cpu, kit_abs(cpu, 0x4327), 0);                              // $B9:869E  STZ $4327
    kit_ldx16<kNoFlags>(cpu, 0x1102);                                   // $B9:86A1  LDX #$1102
    kit_wr16(cpu, kit_abs(cpu, 0x4330), cpu->x);                        // $B9:86A4  STX $4330
    kit_ldx16(cpu, 0x0697);                                             // $B9:86A7  LDX #$0697
    kit_wr16(cpu, kit_abs(cpu, 0x4332), cpu->x);                        // $B9:86AA  STX $4332
    kit_wr8(cpu, kit_abs(cpu, 0x4334), 0);                              // $B9:86AD  STZ $4334
    kit_wr8(cpu, kit_abs(cpu, 0x4337), 0);                              // $B9:86B0  STZ $4337
    kit_rep(cpu, 0x20);                                                 // $B9:86B3  REP #$20
    kit_lda16<kNoFlags>(cpu, 0x0048);                                   // $B9:86B5  LDA #$0048
    kit_wr16(cpu, kit_abs(cpu, 0x0697), cpu->a);                        // $B9:86B8  STA $0697
    kit_wr16(cpu, kit_abs(cpu, 0x0698), 0);                             // $B9:86BB  STZ $0698
    kit_lda16<kNoFlags>(cpu, 0x0008);                                   // $B9:86BE  LDA #$0008
    kit_wr16(cpu, kit_abs(cpu, 0x069A), cpu->a);                        // $B9:86C1  STA $069A
    kit_wr16(cpu, kit_abs(cpu, 0x069B), 0);                             // $B9:86C4  STZ $069B
    kit_lda16<kNoFlags>(cpu, 0x0008);                                   // $B9:86C7  LDA #$0008
    kit_wr16(cpu, kit_abs(cpu, 0x069D), cpu->a);                        // $B9:86CA  STA $069D
    kit_wr16(cpu, kit_abs(cpu, 0x069E), 0);                             // $B9:86CD  STZ $069E
    kit_lda16<kNoFlags>(cpu, 0x0010);                                   // $B9:86D0  LDA #$0010
    kit_wr16(cpu, kit_abs(cpu, 0x06A0), cpu->a);                        // $B9:86D3  STA $06A0
    kit_wr16(cpu, kit_abs(cpu, 0x06A1), 0);                             // $B9:86D6  STZ $06A1
    kit_wr16(cpu, kit_abs(cpu, 0x06A3), 0);                             // $B9:86D9  STZ $06A3
    kit_lda16<kNoFlags>(cpu, 0x0E01);                                   // $B9:86DC  LDA #$0E01
    kit_wr16(cpu, kit_abs(cpu, 0x1B03), cpu->a);                        // $B9:86DF  STA $1B03
    kit_lda16<kNoFlags>(cpu, 0x0024);                                   // $B9:86E2  LDA #$0024
    kit_wr16(cpu, kit_abs(cpu, 0x1DF9), cpu->a);                        // $B9:86E5  STA $1DF9
    kit_wr16(cpu, kit_abs(cpu, 0x1DF5), 0);                             // $B9:86E8  STZ $1DF5
    kit_wr16(cpu, kit_abs(cpu, 0x1DF3), 0);                             // $B9:86EB  STZ $1DF3
    kit_wr16(cpu, kit_abs(cpu, 0x1DF1), 0);                             // $B9:86EE  STZ $1DF1
    kit_lda16(cpu, 0xFFFF);                                             // $B9:86F1  LDA #$FFFF
    kit_wr16(cpu, kit_abs(cpu, 0x1DF7), cpu->a);                        // $B9:86F4  STA $1DF7
    KIT_RTS(0xB986F7);                                                  // $B9:86F7  RTS
}
