// 2 KB VRAM clear by DMA.
// extent: $80:C1E4-$C208, the routine's stated addresses
// stated at: $80:C1E4 block
// stated at: $80:C1F0 LDA
// stated at: $80:C208 RTS
//
// precision: instruction
//
//   $80:C1E4  8D 16 21     STA $2116  // cycles 56
//   $80:C1E7  A9 F1 C1     LDA #$C1F1
//   $80:C1EA  8D 02 43     STA $4302
//   $80:C1ED  8D 08 43     STA $4308
//   $80:C1F0  A9 00 08     LDA #$0800
//   $80:C1F3  8D 05 43     STA $4305
//   $80:C1F6  A9 09 18     LDA #$1809
//   $80:C1F9  8D 00 43     STA $4300
//   $80:C1FC  E2 20        SEP #$20
//   $80:C1FE  9C 04 43     STZ $4304
//   $80:C201  A9 01        LDA #$01
//   $80:C203  8D 0B 42     STA $420B
//   $80:C206  C2 20        REP #$20
//   $80:C208  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80C1E4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C1E4_M0X0", 0x80C1E4);

    KIT_BLOCK(0x80C1E4, kit_cycles(kW16, kW16, {0x8D, 0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a); // $80:C1E4  STA $2116
    kit_lda16<kNoFlags>(cpu, 0xC1F1);            // $80:C1E7  LDA #$C1F1
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a); // $80:C1EA  STA $4302
    kit_wr16(cpu, kit_abs(cpu, 0x4308), cpu->a); // $80:C1ED  STA $4308
    kit_lda16<kNoFlags>(cpu, 0x0800);            // $80:C1F0  LDA #$0800
    kit_wr16(cpu, kit_abs(cpu, 0x4305), cpu->a); // $80:C1F3  STA $4305
    kit_lda16(cpu, 0x1809);                      // $80:C1F6  LDA #$1809
    kit_wr16(cpu, kit_abs(cpu, 0x4300), cpu->a); // $80:C1F9  STA $4300
    kit_sep(cpu, 0x20);                          // $80:C1FC  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x4304), 0);       // $80:C1FE  STZ $4304
    kit_lda8(cpu, 0x01);                         // $80:C201  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);  // $80:C203  STA $420B
    kit_rep(cpu, 0x20);                          // $80:C206  REP #$20
    KIT_RTS(0x80C208);                           // $80:C208  RTS
}
