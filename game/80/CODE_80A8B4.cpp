// All of VRAM cleared: one DMA of 65,536 bytes of the fixed ROM byte at the
// address $80:A8B2 to VMDATAL/VMDATAH from word 0.
// The bytes are reconstructed from the routine's steps.
//
// free bytes: none
// extent: $80:A8B4-$A8D7, the routine's stated addresses, up to the next label CODE_80A8D8
// stated at: $80:A8B4 block
// stated at: $80:A8D7 RTS
//
// precision: reconstructed
//
//   $80:A8B4  9C 16 21     STZ $2116  // cycles 55
//   $80:A8B7  A9 B2 A8     LDA #$A8B2
//   $80:A8BA  8D 02 43     STA $4302
//   $80:A8BD  8D 08 43     STA $4308
//   $80:A8C0  9C 05 43     STZ $4305
//   $80:A8C3  A9 09 18     LDA #$1809
//   $80:A8C6  8D 00 43     STA $4300
//   $80:A8C9  E2 20        SEP #$20
//   $80:A8CB  A9 80        LDA #$80
//   $80:A8CD  8D 04 43     STA $4304
//   $80:A8D0  A9 01        LDA #$01
//   $80:A8D2  8D 0B 42     STA $420B
//   $80:A8D5  C2 20        REP #$20
//   $80:A8D7  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A8B4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A8B4_M0X0", 0x80A8B4);

    KIT_BLOCK(0x80A8B4, kit_cycles(kW16, kW16, {0x9C, 0xA9, 0x8D, 0x8D, 0x9C, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x2116), 0);      // $80:A8B4  STZ $2116
    kit_lda16<kNoFlags>(cpu, 0xA8B2);            // $80:A8B7  LDA #$A8B2
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a); // $80:A8BA  STA $4302
    kit_wr16(cpu, kit_abs(cpu, 0x4308), cpu->a); // $80:A8BD  STA $4308
    kit_wr16(cpu, kit_abs(cpu, 0x4305), 0);      // $80:A8C0  STZ $4305
    kit_lda16(cpu, 0x1809);                      // $80:A8C3  LDA #$1809
    kit_wr16(cpu, kit_abs(cpu, 0x4300), cpu->a); // $80:A8C6  STA $4300
    kit_sep(cpu, 0x20);                          // $80:A8C9  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x80);               // $80:A8CB  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x4304), cpu->a);  // $80:A8CD  STA $4304
    kit_lda8(cpu, 0x01);                         // $80:A8D0  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);  // $80:A8D2  STA $420B
    kit_rep(cpu, 0x20);                          // $80:A8D5  REP #$20
    KIT_RTS(0x80A8D7);                           // $80:A8D7  RTS
}
