// Sets up the band scroll of BG2: HDMA channel 1 in mode 3 to BG2HOFS/BG2VOFS
// from $7F:0200. Both buffers of Bg2BandScrollTable ($7F:0200 and $7F:0320, 56
// entries of 5 bytes) get the word $0004 at the start of every entry (line
// count 4, low scroll byte 0); buffer A ends with $0000 at $7F:0318, buffer B
// gets no end ($7F:0438 is left as it was). Clears the 16 colours at $7F:0000
// (X from $001E down to $FFFE) and stores 0 in $1DF7 and $1DF5 and $0038 in
// $1DF1. Returns A = $0038, X = $FFFE.
//
// Bytes reconstructed from the routine's steps; its block addresses and counts
// fix every instruction length and cycle. Not fixed by them: the second LDA
// #$0000 of the block at $81:CC12, which only its length and count call for.
//
// free bytes: none
// extent: $81:CBE1-$CC33, the routine's stated addresses, up to the next label CODE_81CC34
// stated at: $81:CBE1 block
// stated at: $81:CBFC block
// stated at: $81:CC12 block
// stated at: $81:CC1F block
// stated at: $81:CC27 block
// stated at: $81:CC33 RTL
//
// precision: reconstructed
//
//   $81:CBE1  E2 20        SEP #$20                // cycles 35
//   $81:CBE3  A2 03 0F     LDX #$0F03
//   $81:CBE6  8E 10 43     STX $4310
//   $81:CBE9  A2 00 02     LDX #$0200
//   $81:CBEC  8E 12 43     STX $4312
//   $81:CBEF  A9 7F        LDA #$7F
//   $81:CBF1  8D 14 43     STA $4314
//   $81:CBF4  9C 17 43     STZ $4317
//   $81:CBF7  C2 20        REP #$20
//   $81:CBF9  A2 00 00     LDX #$0000
//   $81:CBFC  A9 04 00     LDA #$0004              // cycles 29
//   $81:CBFF  9F 00 02 7F  STA $7F:0200,X
//   $81:CC03  9F 20 03 7F  STA $7F:0320,X
//   $81:CC07  8A           TXA
//   $81:CC08  18           CLC
//   $81:CC09  69 05 00     ADC #$0005
//   $81:CC0C  AA           TAX
//   $81:CC0D  E0 18 01     CPX #$0118
//   $81:CC10  D0 EA        BNE $CBFC
//   $81:CC12  A9 00 00     LDA #$0000              // cycles 15
//   $81:CC15  9F 00 02 7F  STA $7F:0200,X
//   $81:CC19  A2 1E 00     LDX #$001E
//   $81:CC1C  A9 00 00     LDA #$0000
//   $81:CC1F  9F 00 00 7F  STA $7F:0000,X          // cycles 12
//   $81:CC23  CA           DEX
//   $81:CC24  CA           DEX
//   $81:CC25  10 F8        BPL $CC1F
//   $81:CC27  8D F7 1D     STA $1DF7               // cycles 24
//   $81:CC2A  8D F5 1D     STA $1DF5
//   $81:CC2D  A9 38 00     LDA #$0038
//   $81:CC30  8D F1 1D     STA $1DF1
//   $81:CC33  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81CBE1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81CBE1_M0X0", 0x81CBE1);

    KIT_BLOCK(0x81CBE1, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA2, 0x8E, 0xA2, 0x8E, 0xA9, 0x8D, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0xA2}));
    kit_sep(cpu, 0x20);                                           // $81:CBE1  SEP #$20
    kit_ldx16<kNoFlags>(cpu, 0x0F03);                             // $81:CBE3  LDX #$0F03
    kit_wr16(cpu, kit_abs(cpu, 0x4310), cpu->x);                  // $81:CBE6  STX $4310
    kit_ldx16<kNoFlags>(cpu, 0x0200);                             // $81:CBE9  LDX #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x4312), cpu->x);                  // $81:CBEC  STX $4312
    kit_lda8(cpu, 0x7F);                                          // $81:CBEF  LDA #$7F
    kit_wr8(cpu, kit_abs(cpu, 0x4314), cpu->a);                   // $81:CBF1  STA $4314
    kit_wr8(cpu, kit_abs(cpu, 0x4317), 0);                        // $81:CBF4  STZ $4317
    kit_rep(cpu, 0x20);                                           // $81:CBF7  REP #$20
    kit_ldx16<kNoFlags>(cpu, 0x0000);                             // $81:CBF9  LDX #$0000

block_CBFC:
    KIT_BLOCK(0x81CBFC, kit_cycles(kW16, kW16, {0xA9, 0x9F, 0x9F, 0x8A, 0x18, 0x69, 0xAA, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x0004);                             // $81:CBFC  LDA #$0004
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0200), cpu->a);             // $81:CBFF  STA $7F:0200,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0320), cpu->a);             // $81:CC03  STA $7F:0320,X
    kit_txa16<kNoFlags>(cpu);                                     // $81:CC07  TXA
    kit_clc(cpu);                                                 // $81:CC08  CLC
    kit_adc16<kFlagV>(cpu, 0x0005);                               // $81:CC09  ADC #$0005
    kit_tax16<kNoFlags>(cpu);                                     // $81:CC0C  TAX
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x0118);                      // $81:CC0D  CPX #$0118
    if (kit_branch(cpu, 0x81CBFC, !cpu->flag_z)) goto block_CBFC; // $81:CC10  BNE $CBFC

    KIT_BLOCK(0x81CC12, kit_cycles(kW16, kW16, {0xA9, 0x9F, 0xA2, 0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                             // $81:CC12  LDA #$0000
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0200), cpu->a);             // $81:CC15  STA $7F:0200,X
    kit_ldx16<kNoFlags>(cpu, 0x001E);                             // $81:CC19  LDX #$001E
    kit_lda16<kNoFlags>(cpu, 0x0000);                             // $81:CC1C  LDA #$0000

block_CC1F:
    KIT_BLOCK(0x81CC1F, kit_cycles(kW16, kW16, {0x9F, 0xCA, 0xCA, 0x10}));
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0000), cpu->a);             // $81:CC1F  STA $7F:0000,X
    kit_dex16<kNoFlags>(cpu);                                     // $81:CC23  DEX
    kit_dex16<kFlagN>(cpu);                                       // $81:CC24  DEX
    if (kit_branch(cpu, 0x81CC1F, !cpu->flag_n)) goto block_CC1F; // $81:CC25  BPL $CC1F

    KIT_BLOCK(0x81CC27, kit_cycles(kW16, kW16, {0x8D, 0x8D, 0xA9, 0x8D, 0x6B}));
    kit_wr16(cpu, kit_abs(cpu, 0x1DF7), cpu->a);                  // $81:CC27  STA $1DF7
    kit_wr16(cpu, kit_abs(cpu, 0x1DF5), cpu->a);                  // $81:CC2A  STA $1DF5
    kit_lda16(cpu, 0x0038);                                       // $81:CC2D  LDA #$0038
    kit_wr16(cpu, kit_abs(cpu, 0x1DF1), cpu->a);                  // $81:CC30  STA $1DF1
    KIT_RTL(0x81CC33);                                            // $81:CC33  RTL
}
