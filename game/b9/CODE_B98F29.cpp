// Display handler of the BG2 scroll tables in bank $7F: channel 1 writes
// BG2HOFS twice from 128 one-line entries at $7F:0200 (line count 1, low byte
// 0, high byte left as it was; end word at $7F:0380), channel 2 writes BG2VOFS
// twice from $7F:0400 (96 lines at offset 0, then eight pairs of 4 lines at
// offsets 0 and 1). No end marker follows the second table: the byte
// at $7F:0433 keeps what earlier code left, as in the game. DmaEnableShadow
// = $0601 (general DMA channel 0, HDMA channels 1 and 2), the entrance's
// colour math.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths. The second table's first entry is stored indexed by the
// X = 0 that the steps set (STA $7F:0400,X), a form of our choice.
//
// free bytes: none
// stated at: $B9:8F2C block
// stated at: $B9:8F3B block
// stated at: $B9:8F56 block
// stated at: $B9:8F7D block
// stated at: $B9:8FAF JSL CODE_B9AD17
// stated at: $B9:8FB3 RTL
//
// precision: reconstructed
//
//   $B9:8F29  A2 00 00     LDX #$0000
//   $B9:8F2C  A9 01 00     LDA #$0001
//   $B9:8F2F  9F 00 02 7F  STA $7F:0200,X
//   $B9:8F33  E8           INX
//   $B9:8F34  E8           INX
//   $B9:8F35  E8           INX
//   $B9:8F36  E0 80 01     CPX #$0180
//   $B9:8F39  D0 F1        BNE $8F2C
//   $B9:8F3B  A9 00 00     LDA #$0000
//   $B9:8F3E  9F 00 02 7F  STA $7F:0200,X
//   $B9:8F42  A2 00 00     LDX #$0000
//   $B9:8F45  A9 60 00     LDA #$0060
//   $B9:8F48  9F 00 04 7F  STA $7F:0400,X
//   $B9:8F4C  A9 00 00     LDA #$0000
//   $B9:8F4F  9F 01 04 7F  STA $7F:0401,X
//   $B9:8F53  A2 03 00     LDX #$0003
//   $B9:8F56  A9 04 00     LDA #$0004
//   $B9:8F59  9F 00 04 7F  STA $7F:0400,X
//   $B9:8F5D  A9 00 00     LDA #$0000
//   $B9:8F60  9F 01 04 7F  STA $7F:0401,X
//   $B9:8F64  A9 04 00     LDA #$0004
//   $B9:8F67  9F 03 04 7F  STA $7F:0403,X
//   $B9:8F6B  A9 01 00     LDA #$0001
//   $B9:8F6E  9F 04 04 7F  STA $7F:0404,X
//   $B9:8F72  8A           TXA
//   $B9:8F73  18           CLC
//   $B9:8F74  69 06 00     ADC #$0006
//   $B9:8F77  AA           TAX
//   $B9:8F78  C9 33 00     CMP #$0033
//   $B9:8F7B  D0 D9        BNE $8F56
//   $B9:8F7D  E2 20        SEP #$20
//   $B9:8F7F  A2 02 0F     LDX #$0F02
//   $B9:8F82  8E 10 43     STX $4310
//   $B9:8F85  A2 00 02     LDX #$0200
//   $B9:8F88  8E 12 43     STX $4312
//   $B9:8F8B  A9 7F        LDA #$7F
//   $B9:8F8D  8D 14 43     STA $4314
//   $B9:8F90  9C 17 43     STZ $4317
//   $B9:8F93  A2 02 10     LDX #$1002
//   $B9:8F96  8E 20 43     STX $4320
//   $B9:8F99  A2 00 04     LDX #$0400
//   $B9:8F9C  8E 22 43     STX $4322
//   $B9:8F9F  A9 7F        LDA #$7F
//   $B9:8FA1  8D 24 43     STA $4324
//   $B9:8FA4  9C 27 43     STZ $4327
//   $B9:8FA7  C2 20        REP #$20
//   $B9:8FA9  A9 01 06     LDA #$0601
//   $B9:8FAC  8D 03 1B     STA $1B03
//   $B9:8FAF  22 17 AD B9  JSL $B9:AD17
//   $B9:8FB3  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98F29_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98F29_M0X0", 0xB98F29);

    KIT_BLOCK(0xB98F29, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                             // $B9:8F29  LDX #$0000

block_8F2C:
    KIT_BLOCK(0xB98F2C, kit_cycles(kW16, kW16, {0xA9, 0x9F, 0xE8, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                             // $B9:8F2C  LDA #$0001
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0200), cpu->a);             // $B9:8F2F  STA $7F:0200,X
    kit_inx16<kNoFlags>(cpu);                                     // $B9:8F33  INX
    kit_inx16<kNoFlags>(cpu);                                     // $B9:8F34  INX
    kit_inx16<kNoFlags>(cpu);                                     // $B9:8F35  INX
    kit_cpx16<kFlagZ>(cpu, 0x0180);                               // $B9:8F36  CPX #$0180
    if (kit_branch(cpu, 0xB98F2C, !cpu->flag_z)) goto block_8F2C; // $B9:8F39  BNE $8F2C

    KIT_BLOCK(0xB98F3B, kit_cycles(kW16, kW16, {0xA9, 0x9F, 0xA2, 0xA9, 0x9F, 0xA9, 0x9F, 0xA2}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                             // $B9:8F3B  LDA #$0000
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0200), cpu->a);             // $B9:8F3E  STA $7F:0200,X
    kit_ldx16<kNoFlags>(cpu, 0x0000);                             // $B9:8F42  LDX #$0000
    kit_lda16<kNoFlags>(cpu, 0x0060);                             // $B9:8F45  LDA #$0060
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0400), cpu->a);             // $B9:8F48  STA $7F:0400,X
    kit_lda16<kNoFlags>(cpu, 0x0000);                             // $B9:8F4C  LDA #$0000
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0401), cpu->a);             // $B9:8F4F  STA $7F:0401,X
    kit_ldx16<kNoFlags>(cpu, 0x0003);                             // $B9:8F53  LDX #$0003

block_8F56:
    KIT_BLOCK(0xB98F56, kit_cycles(kW16, kW16, {0xA9, 0x9F, 0xA9, 0x9F, 0xA9, 0x9F, 0xA9, 0x9F, 0x8A, 0x18, 0x69, 0xAA, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x0004);                             // $B9:8F56  LDA #$0004
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0400), cpu->a);             // $B9:8F59  STA $7F:0400,X
    kit_lda16<kNoFlags>(cpu, 0x0000);                             // $B9:8F5D  LDA #$0000
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0401), cpu->a);             // $B9:8F60  STA $7F:0401,X
    kit_lda16<kNoFlags>(cpu, 0x0004);                             // $B9:8F64  LDA #$0004
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0403), cpu->a);             // $B9:8F67  STA $7F:0403,X
    kit_lda16<kNoFlags>(cpu, 0x0001);                             // $B9:8F6B  LDA #$0001
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0404), cpu->a);             // $B9:8F6E  STA $7F:0404,X
    kit_txa16<kNoFlags>(cpu);                                     // $B9:8F72  TXA
    kit_clc(cpu);                                                 // $B9:8F73  CLC
    kit_adc16<kFlagV>(cpu, 0x0006);                               // $B9:8F74  ADC #$0006
    kit_tax16<kNoFlags>(cpu);                                     // $B9:8F77  TAX
    kit_cmp16(cpu, 0x0033);                                       // $B9:8F78  CMP #$0033
    if (kit_branch(cpu, 0xB98F56, !cpu->flag_z)) goto block_8F56; // $B9:8F7B  BNE $8F56

    KIT_BLOCK(0xB98F7D, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA2, 0x8E, 0xA2, 0x8E, 0xA9, 0x8D, 0x9C, 0xA2, 0x8E, 0xA2, 0x8E, 0xA9, 0x8D, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x22}));
    kit_sep(cpu, 0x20);                                           // $B9:8F7D  SEP #$20
    kit_ldx16<kNoFlags>(cpu, 0x0F02);                             // $B9:8F7F  LDX #$0F02
    kit_wr16(cpu, kit_abs(cpu, 0x4310), cpu->x);                  // $B9:8F82  STX $4310
    kit_ldx16<kNoFlags>(cpu, 0x0200);                             // $B9:8F85  LDX #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x4312), cpu->x);                  // $B9:8F88  STX $4312
    kit_lda8<kNoFlags>(cpu, 0x7F);                                // $B9:8F8B  LDA #$7F
    kit_wr8(cpu, kit_abs(cpu, 0x4314), cpu->a);                   // $B9:8F8D  STA $4314
    kit_wr8(cpu, kit_abs(cpu, 0x4317), 0);                        // $B9:8F90  STZ $4317
    kit_ldx16<kNoFlags>(cpu, 0x1002);                             // $B9:8F93  LDX #$1002
    kit_wr16(cpu, kit_abs(cpu, 0x4320), cpu->x);                  // $B9:8F96  STX $4320
    kit_ldx16<kNoFlags>(cpu, 0x0400);                             // $B9:8F99  LDX #$0400
    kit_wr16(cpu, kit_abs(cpu, 0x4322), cpu->x);                  // $B9:8F9C  STX $4322
    kit_lda8(cpu, 0x7F);                                          // $B9:8F9F  LDA #$7F
    kit_wr8(cpu, kit_abs(cpu, 0x4324), cpu->a);                   // $B9:8FA1  STA $4324
    kit_wr8(cpu, kit_abs(cpu, 0x4327), 0);                        // $B9:8FA4  STZ $4327
    kit_rep(cpu, 0x20);                                           // $B9:8FA7  REP #$20
    kit_lda16(cpu, 0x0601);                                       // $B9:8FA9  LDA #$0601
    kit_wr16(cpu, kit_abs(cpu, 0x1B03), cpu->a);                  // $B9:8FAC  STA $1B03
    KIT_JSL(lbl::CODE_B9AD17, 0xB98FAF);                          // $B9:8FAF  JSL $B9:AD17

    KIT_BLOCK(0xB98FB3, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB98FB3);                                            // $B9:8FB3  RTL
}
