// Sets up the water-line effects: HDMA channel 1 in mode 2 to BG3HOFS from
// $7F:0200, channels 2 and 3 in mode 3 to CGADD/CGDATA from $7E:2000 and
// $7E:2402. Copies 1027 words: the first pair of GradientColourTables
// ($7E:2000) from the block CODE_819B78 chooses, a word per call, and the
// second pair ($7E:2808) from $81:ABD1, while X < $0806. Both buffers of
// Bg3LineScrollTable ($7F:0200, $7F:0500) get 224 entries $01, $01, $10 (the
// word $1001 stored at +0 and +1) and the end word $0000 at +$02A0. No channel
// is enabled here. Returns A = 0, X = $02A0.
//
// Bytes reconstructed from the routine's steps; its block addresses and counts
// fix every instruction length and cycle.
//
// free bytes: none
// extent: $81:9AF2-$9B77, the routine's stated addresses, up to the next label CODE_819B78
// stated at: $81:9AF2 block
// stated at: $81:9B35 block
// stated at: $81:9B38 block
// stated at: $81:9B4B block
// stated at: $81:9B4E block
// stated at: $81:9B6C block
// stated at: $81:9B77 RTL
//
// precision: reconstructed
//
//   $81:9AF2  E2 20        SEP #$20                // cycles 87
//   $81:9AF4  A2 02 11     LDX #$1102
//   $81:9AF7  8E 10 43     STX $4310
//   $81:9AFA  A2 00 02     LDX #$0200
//   $81:9AFD  8E 12 43     STX $4312
//   $81:9B00  A9 7F        LDA #$7F
//   $81:9B02  8D 14 43     STA $4314
//   $81:9B05  9C 17 43     STZ $4317
//   $81:9B08  A2 03 21     LDX #$2103
//   $81:9B0B  8E 20 43     STX $4320
//   $81:9B0E  A2 00 20     LDX #$2000
//   $81:9B11  8E 22 43     STX $4322
//   $81:9B14  A9 7E        LDA #$7E
//   $81:9B16  8D 24 43     STA $4324
//   $81:9B19  9C 27 43     STZ $4327
//   $81:9B1C  A2 03 21     LDX #$2103
//   $81:9B1F  8E 30 43     STX $4330
//   $81:9B22  A2 02 24     LDX #$2402
//   $81:9B25  8E 32 43     STX $4332
//   $81:9B28  A9 7E        LDA #$7E
//   $81:9B2A  8D 34 43     STA $4334
//   $81:9B2D  9C 37 43     STZ $4337
//   $81:9B30  C2 20        REP #$20
//   $81:9B32  A2 00 00     LDX #$0000
//   $81:9B35  20 78 9B     JSR $9B78               // cycles 6
//   $81:9B38  9F 00 20 7E  STA $7E:2000,X          // cycles 27
//   $81:9B3C  BF D1 AB 81  LDA $81:ABD1,X
//   $81:9B40  9F 08 28 7E  STA $7E:2808,X
//   $81:9B44  E8           INX
//   $81:9B45  E8           INX
//   $81:9B46  E0 06 08     CPX #$0806
//   $81:9B49  90 EA        BCC $9B35
//   $81:9B4B  A2 00 00     LDX #$0000              // cycles 3
//   $81:9B4E  A9 01 10     LDA #$1001              // cycles 41
//   $81:9B51  9F 00 02 7F  STA $7F:0200,X
//   $81:9B55  9F 00 05 7F  STA $7F:0500,X
//   $81:9B59  9F 01 02 7F  STA $7F:0201,X
//   $81:9B5D  9F 01 05 7F  STA $7F:0501,X
//   $81:9B61  8A           TXA
//   $81:9B62  18           CLC
//   $81:9B63  69 03 00     ADC #$0003
//   $81:9B66  AA           TAX
//   $81:9B67  E0 A0 02     CPX #$02A0
//   $81:9B6A  D0 E2        BNE $9B4E
//   $81:9B6C  A9 00 00     LDA #$0000              // cycles 21
//   $81:9B6F  9F 00 02 7F  STA $7F:0200,X
//   $81:9B73  9F 00 05 7F  STA $7F:0500,X
//   $81:9B77  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_819AF2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_819AF2_M0X0", 0x819AF2);

    KIT_BLOCK(0x819AF2, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA2, 0x8E, 0xA2, 0x8E, 0xA9, 0x8D, 0x9C, 0xA2, 0x8E, 0xA2, 0x8E, 0xA9, 0x8D, 0x9C, 0xA2, 0x8E, 0xA2, 0x8E, 0xA9, 0x8D, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0xA2}));
    kit_sep(cpu, 0x20);                                                 // $81:9AF2  SEP #$20
    kit_ldx16<kNoFlags>(cpu, 0x1102);                                   // $81:9AF4  LDX #$1102
    kit_wr16(cpu, kit_abs(cpu, 0x4310), cpu->x);                        // $81:9AF7  STX $4310
    kit_ldx16<kNoFlags>(cpu, 0x0200);                                   // $81:9AFA  LDX #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x4312), cpu->x);                        // $81:9AFD  STX $4312
    kit_lda8<kNoFlags>(cpu, 0x7F);                                      // $81:9B00  LDA #$7F
    kit_wr8(cpu, kit_abs(cpu, 0x4314), cpu->a);                         // $81:9B02  STA $4314
    kit_wr8(cpu, kit_abs(cpu, 0x4317), 0);                              // $81:9B05  STZ $4317
    kit_ldx16<kNoFlags>(cpu, 0x2103);                                   // $81:9B08  LDX #$2103
    kit_wr16(cpu, kit_abs(cpu, 0x4320), cpu->x);                        // $81:9B0B  STX $4320
    kit_ldx16<kNoFlags>(cpu, 0x2000);                                   // $81:9B0E  LDX #$2000
    kit_wr16(cpu, kit_abs(cpu, 0x4322), cpu->x);                        // $81:9B11  STX $4322
    kit_lda8<kNoFlags>(cpu, 0x7E);                                      // $81:9B14  LDA #$7E
    kit_wr8(cpu, kit_abs(cpu, 0x4324), cpu->a);                         // $81:9B16  STA $4324
    kit_wr8(cpu, kit_abs(cpu, 0x4327), 0);                              // $81:9B19  STZ $4327
    kit_ldx16<kNoFlags>(cpu, 0x2103);                                   // $81:9B1C  LDX #$2103
    kit_wr16(cpu, kit_abs(cpu, 0x4330), cpu->x);                        // $81:9B1F  STX $4330
    kit_ldx16<kNoFlags>(cpu, 0x2402);                                   // $81:9B22  LDX #$2402
    kit_wr16(cpu, kit_abs(cpu, 0x4332), cpu->x);                        // $81:9B25  STX $4332
    kit_lda8(cpu, 0x7E);                                                // $81:9B28  LDA #$7E
    kit_wr8(cpu, kit_abs(cpu, 0x4334), cpu->a);                         // $81:9B2A  STA $4334
    kit_wr8(cpu, kit_abs(cpu, 0x4337), 0);                              // $81:9B2D  STZ $4337
    kit_rep(cpu, 0x20);                                                 // $81:9B30  REP #$20
    kit_ldx16(cpu, 0x0000);                                             // $81:9B32  LDX #$0000

block_9B35:
    KIT_BLOCK(0x819B35, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_819B78, 0x819B35);                                // $81:9B35  JSR $9B78

    KIT_BLOCK(0x819B38, kit_cycles(kW16, kW16, {0x9F, 0xBF, 0x9F, 0xE8, 0xE8, 0xE0, 0x90}));
    kit_wr16(cpu, kit_long_x(cpu, 0x7E2000), cpu->a);                   // $81:9B38  STA $7E:2000,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81ABD1))); // $81:9B3C  LDA $81:ABD1,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7E2808), cpu->a);                   // $81:9B40  STA $7E:2808,X
    kit_inx16<kNoFlags>(cpu);                                           // $81:9B44  INX
    kit_inx16<kNoFlags>(cpu);                                           // $81:9B45  INX
    kit_cpx16(cpu, 0x0806);                                             // $81:9B46  CPX #$0806
    if (kit_branch(cpu, 0x819B38, !cpu->flag_c)) goto block_9B35;       // $81:9B49  BCC $9B35

    KIT_BLOCK(0x819B4B, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                   // $81:9B4B  LDX #$0000

block_9B4E:
    KIT_BLOCK(0x819B4E, kit_cycles(kW16, kW16, {0xA9, 0x9F, 0x9F, 0x9F, 0x9F, 0x8A, 0x18, 0x69, 0xAA, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x1001);                                   // $81:9B4E  LDA #$1001
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0200), cpu->a);                   // $81:9B51  STA $7F:0200,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0500), cpu->a);                   // $81:9B55  STA $7F:0500,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0201), cpu->a);                   // $81:9B59  STA $7F:0201,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0501), cpu->a);                   // $81:9B5D  STA $7F:0501,X
    kit_txa16<kNoFlags>(cpu);                                           // $81:9B61  TXA
    kit_clc(cpu);                                                       // $81:9B62  CLC
    kit_adc16<kFlagV>(cpu, 0x0003);                                     // $81:9B63  ADC #$0003
    kit_tax16<kNoFlags>(cpu);                                           // $81:9B66  TAX
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x02A0);                            // $81:9B67  CPX #$02A0
    if (kit_branch(cpu, 0x819B4E, !cpu->flag_z)) goto block_9B4E;       // $81:9B6A  BNE $9B4E

    KIT_BLOCK(0x819B6C, kit_cycles(kW16, kW16, {0xA9, 0x9F, 0x9F, 0x6B}));
    kit_lda16(cpu, 0x0000);                                             // $81:9B6C  LDA #$0000
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0200), cpu->a);                   // $81:9B6F  STA $7F:0200,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0500), cpu->a);                   // $81:9B73  STA $7F:0500,X
    KIT_RTL(0x819B77);                                                  // $81:9B77  RTL
}
