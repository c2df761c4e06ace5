// Display handler of a CGRAM split: HDMA channel 3 writes CGADD twice and
// CGDATA twice from the image's table at $B9:C823, FadeState $1DFD = $0001,
// DmaEnableShadow = $0801 (general DMA channel 0, HDMA channel 3), then a tail
// jump to the entrance's colour math, whose RTL returns to the level load.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B9:8D9A  C2 20        REP #$20
//   $B9:8D9C  A2 03 21     LDX #$2103
//   $B9:8D9F  8E 30 43     STX $4330
//   $B9:8DA2  A2 23 C8     LDX #$C823
//   $B9:8DA5  8E 32 43     STX $4332
//   $B9:8DA8  A9 B9 00     LDA #$00B9
//   $B9:8DAB  8D 34 43     STA $4334
//   $B9:8DAE  9C 37 43     STZ $4337
//   $B9:8DB1  C2 20        REP #$20
//   $B9:8DB3  A9 01 00     LDA #$0001
//   $B9:8DB6  8D FD 1D     STA $1DFD
//   $B9:8DB9  A9 01 08     LDA #$0801
//   $B9:8DBC  8D 03 1B     STA $1B03
//   $B9:8DBF  5C 17 AD B9  JML $B9:AD17
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98D9A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98D9A_M0X0", 0xB98D9A);

    KIT_BLOCK(0xB98D9A, kit_cycles(kW16, kW16, {0xC2, 0xA2, 0x8E, 0xA2, 0x8E, 0xA9, 0x8D, 0x9C, 0xC2, 0xA9, 0x8D, 0xA9, 0x8D, 0x5C}));
    kit_rep(cpu, 0x20);                          // $B9:8D9A  REP #$20
    kit_ldx16<kNoFlags>(cpu, 0x2103);            // $B9:8D9C  LDX #$2103
    kit_wr16(cpu, kit_abs(cpu, 0x4330), cpu->x); // $B9:8D9F  STX $4330
    kit_ldx16<kNoFlags>(cpu, 0xC823);            // $B9:8DA2  LDX #$C823
    kit_wr16(cpu, kit_abs(cpu, 0x4332), cpu->x); // $B9:8DA5  STX $4332
    kit_lda16(cpu, 0x00B9);                      // $B9:8DA8  LDA #$00B9
    kit_wr16(cpu, kit_abs(cpu, 0x4334), cpu->a); // $B9:8DAB  STA $4334
    kit_wr16(cpu, kit_abs(cpu, 0x4337), 0);      // $B9:8DAE  STZ $4337
    kit_rep(cpu, 0x20);                          // $B9:8DB1  REP #$20
    kit_lda16<kNoFlags>(cpu, 0x0001);            // $B9:8DB3  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x1DFD), cpu->a); // $B9:8DB6  STA $1DFD
    kit_lda16(cpu, 0x0801);                      // $B9:8DB9  LDA #$0801
    kit_wr16(cpu, kit_abs(cpu, 0x1B03), cpu->a); // $B9:8DBC  STA $1B03
    KIT_JML(lbl::CODE_B9AD17, 0xB98DBF);         // $B9:8DBF  JML $B9:AD17
}
