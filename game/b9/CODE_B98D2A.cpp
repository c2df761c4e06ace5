// Display handler of a main-screen split: HDMA channel 1 writes TM from the
// table at $0687 ($70 $17 $01 $15 $00: BG2 off the main screen from line 112),
// DmaEnableShadow = $0201 (general DMA channel 0, HDMA channel 1), the
// entrance's colour math, and dp $DD = $FE00.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: $B9:8D5C $DD direct page, not absolute $00DD (shortest)
// stated at: $B9:8D55 JSL CODE_B9AD17
// stated at: $B9:8D59 block
//
// precision: reconstructed
//
//   $B9:8D2A  E2 20        SEP #$20
//   $B9:8D2C  A2 00 2C     LDX #$2C00
//   $B9:8D2F  8E 10 43     STX $4310
//   $B9:8D32  A2 87 06     LDX #$0687
//   $B9:8D35  8E 12 43     STX $4312
//   $B9:8D38  9C 14 43     STZ $4314
//   $B9:8D3B  9C 17 43     STZ $4317
//   $B9:8D3E  C2 20        REP #$20
//   $B9:8D40  A9 70 17     LDA #$1770
//   $B9:8D43  8D 87 06     STA $0687
//   $B9:8D46  A9 01 15     LDA #$1501
//   $B9:8D49  8D 89 06     STA $0689
//   $B9:8D4C  9C 8B 06     STZ $068B
//   $B9:8D4F  A9 01 02     LDA #$0201
//   $B9:8D52  8D 03 1B     STA $1B03
//   $B9:8D55  22 17 AD B9  JSL $B9:AD17
//   $B9:8D59  A9 00 FE     LDA #$FE00
//   $B9:8D5C  85 DD        STA $DD
//   $B9:8D5E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98D2A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98D2A_M0X0", 0xB98D2A);

    KIT_BLOCK(0xB98D2A, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA2, 0x8E, 0xA2, 0x8E, 0x9C, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0xA9, 0x8D, 0x22}));
    kit_sep(cpu, 0x20);                                   // $B9:8D2A  SEP #$20
    kit_ldx16<kNoFlags>(cpu, 0x2C00);                     // $B9:8D2C  LDX #$2C00
    kit_wr16(cpu, kit_abs(cpu, 0x4310), cpu->x);          // $B9:8D2F  STX $4310
    kit_ldx16(cpu, 0x0687);                               // $B9:8D32  LDX #$0687
    kit_wr16(cpu, kit_abs(cpu, 0x4312), cpu->x);          // $B9:8D35  STX $4312
    kit_wr8(cpu, kit_abs(cpu, 0x4314), 0);                // $B9:8D38  STZ $4314
    kit_wr8(cpu, kit_abs(cpu, 0x4317), 0);                // $B9:8D3B  STZ $4317
    kit_rep(cpu, 0x20);                                   // $B9:8D3E  REP #$20
    kit_lda16<kNoFlags>(cpu, 0x1770);                     // $B9:8D40  LDA #$1770
    kit_wr16(cpu, kit_abs(cpu, 0x0687), cpu->a);          // $B9:8D43  STA $0687
    kit_lda16<kNoFlags>(cpu, 0x1501);                     // $B9:8D46  LDA #$1501
    kit_wr16(cpu, kit_abs(cpu, 0x0689), cpu->a);          // $B9:8D49  STA $0689
    kit_wr16(cpu, kit_abs(cpu, 0x068B), 0);               // $B9:8D4C  STZ $068B
    kit_lda16(cpu, 0x0201);                               // $B9:8D4F  LDA #$0201
    kit_wr16(cpu, kit_abs(cpu, 0x1B03), cpu->a);          // $B9:8D52  STA $1B03
    KIT_JSL(lbl::CODE_B9AD17, 0xB98D55);                  // $B9:8D55  JSL $B9:AD17

    KIT_BLOCK(0xB98D59, kit_cycles(kW16, kW16, {0xA9, 0x85, 0x6B}));
    kit_lda16(cpu, 0xFE00);                               // $B9:8D59  LDA #$FE00
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98D59, 0xDD), cpu->a); // $B9:8D5C  STA $DD
    KIT_RTL(0xB98D5E);                                    // $B9:8D5E  RTL
}
