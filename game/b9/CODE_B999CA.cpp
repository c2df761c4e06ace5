// Clears 1024 VRAM words from word address A: a fixed-source DMA of 2048
// bytes from $39:99D7, the zero operand byte of this routine's own LDA #$0800.
//
// Bytes reconstructed from the routine's steps (the source byte at $B9:99D7
// fixes the instruction at $B9:99D6).
//
// free bytes: none
// stated at: $B9:99D6 LDA
// stated at: $B9:99F0 RTS
//
// precision: reconstructed
//
//   $B9:99CA  8D 16 21     STA $2116
//   $B9:99CD  A9 D7 99     LDA #$99D7
//   $B9:99D0  8D 02 43     STA $4302
//   $B9:99D3  8D 08 43     STA $4308
//   $B9:99D6  A9 00 08     LDA #$0800
//   $B9:99D9  8D 05 43     STA $4305
//   $B9:99DC  A9 09 18     LDA #$1809
//   $B9:99DF  8D 00 43     STA $4300
//   $B9:99E2  E2 20        SEP #$20
//   $B9:99E4  A9 39        LDA #$39
//   $B9:99E6  8D 04 43     STA $4304
//   $B9:99E9  A9 01        LDA #$01
//   $B9:99EB  8D 0B 42     STA $420B
//   $B9:99EE  C2 20        REP #$20
//   $B9:99F0  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B999CA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B999CA_M0X0", 0xB999CA);

    KIT_BLOCK(0xB999CA, kit_cycles(kW16, kW16, {0x8D, 0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a); // $B9:99CA  STA $2116
    kit_lda16<kNoFlags>(cpu, 0x99D7);            // $B9:99CD  LDA #$99D7
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a); // $B9:99D0  STA $4302
    kit_wr16(cpu, kit_abs(cpu, 0x4308), cpu->a); // $B9:99D3  STA $4308
    kit_lda16<kNoFlags>(cpu, 0x0800);            // $B9:99D6  LDA #$0800
    kit_wr16(cpu, kit_abs(cpu, 0x4305), cpu->a); // $B9:99D9  STA $4305
    kit_lda16(cpu, 0x1809);                      // $B9:99DC  LDA #$1809
    kit_wr16(cpu, kit_abs(cpu, 0x4300), cpu->a); // $B9:99DF  STA $4300
    kit_sep(cpu, 0x20);                          // $B9:99E2  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x39);               // $B9:99E4  LDA #$39
    kit_wr8(cpu, kit_abs(cpu, 0x4304), cpu->a);  // $B9:99E6  STA $4304
    kit_lda8(cpu, 0x01);                         // $B9:99E9  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);  // $B9:99EB  STA $420B
    kit_rep(cpu, 0x20);                          // $B9:99EE  REP #$20
    KIT_RTS(0xB999F0);                           // $B9:99F0  RTS
}
