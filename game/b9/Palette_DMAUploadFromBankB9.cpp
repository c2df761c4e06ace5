// Colours from bank $B9 to CGRAM: A = address of the first colour word, X =
// number of four-colour groups (8 bytes each; the count is X x 8 in 16 bits),
// low byte of Y = first colour. Returns with A = $2201 and C = bit 13 of X.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
// stated at: $B9:9A13 RTL
//
// precision: reconstructed
//
//   $B9:99F1  8D 02 43     STA $4302
//   $B9:99F4  8A           TXA
//   $B9:99F5  0A           ASL A
//   $B9:99F6  0A           ASL A
//   $B9:99F7  0A           ASL A
//   $B9:99F8  8D 05 43     STA $4305
//   $B9:99FB  A9 00 22     LDA #$2200
//   $B9:99FE  8D 00 43     STA $4300
//   $B9:9A01  E2 20        SEP #$20
//   $B9:9A03  A9 B9        LDA #$B9
//   $B9:9A05  8D 04 43     STA $4304
//   $B9:9A08  98           TYA
//   $B9:9A09  8D 21 21     STA $2121
//   $B9:9A0C  A9 01        LDA #$01
//   $B9:9A0E  8D 0B 42     STA $420B
//   $B9:9A11  C2 20        REP #$20
//   $B9:9A13  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Palette_DMAUploadFromBankB9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Palette_DMAUploadFromBankB9_M0X0", 0xB999F1);

    KIT_BLOCK(0xB999F1, kit_cycles(kW16, kW16, {0x8D, 0x8A, 0x0A, 0x0A, 0x0A, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0x98, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x6B}));
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a); // $B9:99F1  STA $4302
    kit_txa16<kNoFlags>(cpu);                    // $B9:99F4  TXA
    kit_asl_a16<kNoFlags>(cpu);                  // $B9:99F5  ASL A
    kit_asl_a16<kNoFlags>(cpu);                  // $B9:99F6  ASL A
    kit_asl_a16<kFlagC>(cpu);                    // $B9:99F7  ASL A
    kit_wr16(cpu, kit_abs(cpu, 0x4305), cpu->a); // $B9:99F8  STA $4305
    kit_lda16(cpu, 0x2200);                      // $B9:99FB  LDA #$2200
    kit_wr16(cpu, kit_abs(cpu, 0x4300), cpu->a); // $B9:99FE  STA $4300
    kit_sep(cpu, 0x20);                          // $B9:9A01  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0xB9);               // $B9:9A03  LDA #$B9
    kit_wr8(cpu, kit_abs(cpu, 0x4304), cpu->a);  // $B9:9A05  STA $4304
    kit_tya8<kNoFlags>(cpu);                     // $B9:9A08  TYA
    kit_wr8(cpu, kit_abs(cpu, 0x2121), cpu->a);  // $B9:9A09  STA $2121
    kit_lda8(cpu, 0x01);                         // $B9:9A0C  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);  // $B9:9A0E  STA $420B
    kit_rep(cpu, 0x20);                          // $B9:9A11  REP #$20
    KIT_RTL(0xB99A13);                           // $B9:9A13  RTL
}
