// Display handler of a per-line window: HDMA channel 2 writes WH0/WH1 from the
// 224-line window table at $7F:1C28 (every line $FF, $FE: an empty window
// until other code rewrites it), channel 4 writes BG2SC from the image's table
// at $B9:8901 (programmed, left disabled); the small table at $0687-$0697;
// DmaEnableShadow = $0401 (general DMA channel 0, HDMA channel 2); the
// entrance's colour math.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths. Each of its three stretches is longer than its steps'
// plainest form, and these bytes are our choice there: X is cleared through A
// (LDA #$0000, TAX), the loop compares through A (TXA, CMP #$02A0), and the
// small table's first two zero words are stored from a loaded zero.
//
// free bytes: none
// stated at: $B9:88AB block
// stated at: $B9:88C2 block
// stated at: $B9:8900 RTL
//
// precision: reconstructed
//
//   $B9:887B  E2 20        SEP #$20
//   $B9:887D  A2 01 26     LDX #$2601
//   $B9:8880  8E 20 43     STX $4320
//   $B9:8883  A2 28 1C     LDX #$1C28
//   $B9:8886  8E 22 43     STX $4322
//   $B9:8889  A9 7F        LDA #$7F
//   $B9:888B  8D 24 43     STA $4324
//   $B9:888E  9C 27 43     STZ $4327
//   $B9:8891  A2 00 08     LDX #$0800
//   $B9:8894  8E 40 43     STX $4340
//   $B9:8897  A2 01 89     LDX #$8901
//   $B9:889A  8E 42 43     STX $4342
//   $B9:889D  A9 B9        LDA #$B9
//   $B9:889F  8D 44 43     STA $4344
//   $B9:88A2  9C 47 43     STZ $4347
//   $B9:88A5  C2 20        REP #$20
//   $B9:88A7  A9 00 00     LDA #$0000
//   $B9:88AA  AA           TAX
//   $B9:88AB  A9 01 00     LDA #$0001
//   $B9:88AE  9F 28 1C 7F  STA $7F:1C28,X
//   $B9:88B2  A9 FF FE     LDA #$FEFF
//   $B9:88B5  9F 29 1C 7F  STA $7F:1C29,X
//   $B9:88B9  E8           INX
//   $B9:88BA  E8           INX
//   $B9:88BB  E8           INX
//   $B9:88BC  8A           TXA
//   $B9:88BD  C9 A0 02     CMP #$02A0
//   $B9:88C0  D0 E9        BNE $88AB
//   $B9:88C2  A9 00 00     LDA #$0000
//   $B9:88C5  9F 28 1C 7F  STA $7F:1C28,X
//   $B9:88C9  A9 7F 00     LDA #$007F
//   $B9:88CC  8D 87 06     STA $0687
//   $B9:88CF  A9 00 00     LDA #$0000
//   $B9:88D2  8D 88 06     STA $0688
//   $B9:88D5  8D 8A 06     STA $068A
//   $B9:88D8  A9 20 00     LDA #$0020
//   $B9:88DB  8D 8C 06     STA $068C
//   $B9:88DE  9C 8D 06     STZ $068D
//   $B9:88E1  9C 8F 06     STZ $068F
//   $B9:88E4  A9 01 00     LDA #$0001
//   $B9:88E7  8D 91 06     STA $0691
//   $B9:88EA  9C 92 06     STZ $0692
//   $B9:88ED  A9 F0 FF     LDA #$FFF0
//   $B9:88F0  8D 94 06     STA $0694
//   $B9:88F3  9C 96 06     STZ $0696
//   $B9:88F6  A9 01 04     LDA #$0401
//   $B9:88F9  8D 03 1B     STA $1B03
//   $B9:88FC  22 17 AD B9  JSL $B9:AD17
//   $B9:8900  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B9887B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B9887B_M0X0", 0xB9887B);

    KIT_BLOCK(0xB9887B, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA2, 0x8E, 0xA2, 0x8E, 0xA9, 0x8D, 0x9C, 0xA2, 0x8E, 0xA2, 0x8E, 0xA9, 0x8D, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0xAA}));
    kit_sep(cpu, 0x20);                                           // $B9:887B  SEP #$20
    kit_ldx16<kNoFlags>(cpu, 0x2601);                             // $B9:887D  LDX #$2601
    kit_wr16(cpu, kit_abs(cpu, 0x4320), cpu->x);                  // $B9:8880  STX $4320
    kit_ldx16<kNoFlags>(cpu, 0x1C28);                             // $B9:8883  LDX #$1C28
    kit_wr16(cpu, kit_abs(cpu, 0x4322), cpu->x);                  // $B9:8886  STX $4322
    kit_lda8<kNoFlags>(cpu, 0x7F);                                // $B9:8889  LDA #$7F
    kit_wr8(cpu, kit_abs(cpu, 0x4324), cpu->a);                   // $B9:888B  STA $4324
    kit_wr8(cpu, kit_abs(cpu, 0x4327), 0);                        // $B9:888E  STZ $4327
    kit_ldx16<kNoFlags>(cpu, 0x0800);                             // $B9:8891  LDX #$0800
    kit_wr16(cpu, kit_abs(cpu, 0x4340), cpu->x);                  // $B9:8894  STX $4340
    kit_ldx16<kNoFlags>(cpu, 0x8901);                             // $B9:8897  LDX #$8901
    kit_wr16(cpu, kit_abs(cpu, 0x4342), cpu->x);                  // $B9:889A  STX $4342
    kit_lda8(cpu, 0xB9);                                          // $B9:889D  LDA #$B9
    kit_wr8(cpu, kit_abs(cpu, 0x4344), cpu->a);                   // $B9:889F  STA $4344
    kit_wr8(cpu, kit_abs(cpu, 0x4347), 0);                        // $B9:88A2  STZ $4347
    kit_rep(cpu, 0x20);                                           // $B9:88A5  REP #$20
    kit_lda16<kNoFlags>(cpu, 0x0000);                             // $B9:88A7  LDA #$0000
    kit_tax16<kNoFlags>(cpu);                                     // $B9:88AA  TAX

block_88AB:
    KIT_BLOCK(0xB988AB, kit_cycles(kW16, kW16, {0xA9, 0x9F, 0xA9, 0x9F, 0xE8, 0xE8, 0xE8, 0x8A, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                             // $B9:88AB  LDA #$0001
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1C28), cpu->a);             // $B9:88AE  STA $7F:1C28,X
    kit_lda16<kNoFlags>(cpu, 0xFEFF);                             // $B9:88B2  LDA #$FEFF
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1C29), cpu->a);             // $B9:88B5  STA $7F:1C29,X
    kit_inx16<kNoFlags>(cpu);                                     // $B9:88B9  INX
    kit_inx16<kNoFlags>(cpu);                                     // $B9:88BA  INX
    kit_inx16<kNoFlags>(cpu);                                     // $B9:88BB  INX
    kit_txa16<kNoFlags>(cpu);                                     // $B9:88BC  TXA
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x02A0);                      // $B9:88BD  CMP #$02A0
    if (kit_branch(cpu, 0xB988AB, !cpu->flag_z)) goto block_88AB; // $B9:88C0  BNE $88AB

    KIT_BLOCK(0xB988C2, kit_cycles(kW16, kW16, {0xA9, 0x9F, 0xA9, 0x8D, 0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0x9C, 0x9C, 0xA9, 0x8D, 0x9C, 0xA9, 0x8D, 0x9C, 0xA9, 0x8D, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                             // $B9:88C2  LDA #$0000
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1C28), cpu->a);             // $B9:88C5  STA $7F:1C28,X
    kit_lda16<kNoFlags>(cpu, 0x007F);                             // $B9:88C9  LDA #$007F
    kit_wr16(cpu, kit_abs(cpu, 0x0687), cpu->a);                  // $B9:88CC  STA $0687
    kit_lda16<kNoFlags>(cpu, 0x0000);                             // $B9:88CF  LDA #$0000
    kit_wr16(cpu, kit_abs(cpu, 0x0688), cpu->a);                  // $B9:88D2  STA $0688
    kit_wr16(cpu, kit_abs(cpu, 0x068A), cpu->a);                  // $B9:88D5  STA $068A
    kit_lda16<kNoFlags>(cpu, 0x0020);                             // $B9:88D8  LDA #$0020
    kit_wr16(cpu, kit_abs(cpu, 0x068C), cpu->a);                  // $B9:88DB  STA $068C
    kit_wr16(cpu, kit_abs(cpu, 0x068D), 0);                       // $B9:88DE  STZ $068D
    kit_wr16(cpu, kit_abs(cpu, 0x068F), 0);                       // $B9:88E1  STZ $068F
    kit_lda16<kNoFlags>(cpu, 0x0001);                             // $B9:88E4  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x0691), cpu->a);                  // $B9:88E7  STA $0691
    kit_wr16(cpu, kit_abs(cpu, 0x0692), 0);                       // $B9:88EA  STZ $0692
    kit_lda16<kNoFlags>(cpu, 0xFFF0);                             // $B9:88ED  LDA #$FFF0
    kit_wr16(cpu, kit_abs(cpu, 0x0694), cpu->a);                  // $B9:88F0  STA $0694
    kit_wr16(cpu, kit_abs(cpu, 0x0696), 0);                       // $B9:88F3  STZ $0696
    kit_lda16(cpu, 0x0401);                                       // $B9:88F6  LDA #$0401
    kit_wr16(cpu, kit_abs(cpu, 0x1B03), cpu->a);                  // $B9:88F9  STA $1B03
    KIT_JSL(lbl::CODE_B9AD17, 0xB988FC);                          // $B9:88FC  JSL $B9:AD17

    KIT_BLOCK(0xB98900, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB98900);                                            // $B9:8900  RTL
}
