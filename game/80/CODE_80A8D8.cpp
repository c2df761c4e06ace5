// Start of the reset path in bank $80: resets the PPU and DMA registers, fills
// both WRAM banks (stack and direct page included) with the fixed ROM byte
// at $80:A911 by two DMA transfers of 65,536 bytes through the WRAM port, sets
// S = $01FF and jumps to the game start. Entered by a jump; never returns.
// The bytes are reconstructed from the routine's steps.
//
// free bytes: none
// extent: $80:A8D8-$A910, the routine's stated addresses
//
// precision: reconstructed
//
//   $80:A8D8  20 AD A8     JSR $A8AD
//   $80:A8DB  C2 20        REP #$20
//   $80:A8DD  A9 11 A9     LDA #$A911
//   $80:A8E0  8D 02 43     STA $4302
//   $80:A8E3  A9 80 00     LDA #$0080
//   $80:A8E6  8D 04 43     STA $4304
//   $80:A8E9  9C 05 43     STZ $4305
//   $80:A8EC  9C 81 21     STZ $2181
//   $80:A8EF  E2 20        SEP #$20
//   $80:A8F1  9C 83 21     STZ $2183
//   $80:A8F4  A9 80        LDA #$80
//   $80:A8F6  8D 01 43     STA $4301
//   $80:A8F9  A9 08        LDA #$08
//   $80:A8FB  8D 00 43     STA $4300
//   $80:A8FE  A9 01        LDA #$01
//   $80:A900  8D 0B 42     STA $420B
//   $80:A903  A9 01        LDA #$01
//   $80:A905  8D 0B 42     STA $420B
//   $80:A908  C2 20        REP #$20
//   $80:A90A  A9 FF 01     LDA #$01FF
//   $80:A90D  1B           TCS
//   $80:A90E  4C 20 80     JMP $8020
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A8D8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A8D8_M0X0", 0x80A8D8);

    KIT_BLOCK(0x80A8D8, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A8AD, 0x80A8D8);         // $80:A8D8  JSR $A8AD

    KIT_BLOCK(0x80A8DB, kit_cycles(kW16, kW16, {0xC2, 0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0x9C, 0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x1B, 0x4C}));
    kit_rep(cpu, 0x20);                          // $80:A8DB  REP #$20
    kit_lda16<kNoFlags>(cpu, 0xA911);            // $80:A8DD  LDA #$A911
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a); // $80:A8E0  STA $4302
    kit_lda16(cpu, 0x0080);                      // $80:A8E3  LDA #$0080
    kit_wr16(cpu, kit_abs(cpu, 0x4304), cpu->a); // $80:A8E6  STA $4304
    kit_wr16(cpu, kit_abs(cpu, 0x4305), 0);      // $80:A8E9  STZ $4305
    kit_wr16(cpu, kit_abs(cpu, 0x2181), 0);      // $80:A8EC  STZ $2181
    kit_sep(cpu, 0x20);                          // $80:A8EF  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2183), 0);       // $80:A8F1  STZ $2183
    kit_lda8<kNoFlags>(cpu, 0x80);               // $80:A8F4  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x4301), cpu->a);  // $80:A8F6  STA $4301
    kit_lda8<kNoFlags>(cpu, 0x08);               // $80:A8F9  LDA #$08
    kit_wr8(cpu, kit_abs(cpu, 0x4300), cpu->a);  // $80:A8FB  STA $4300
    kit_lda8<kNoFlags>(cpu, 0x01);               // $80:A8FE  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);  // $80:A900  STA $420B
    kit_lda8(cpu, 0x01);                         // $80:A903  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);  // $80:A905  STA $420B
    kit_rep(cpu, 0x20);                          // $80:A908  REP #$20
    kit_lda16(cpu, 0x01FF);                      // $80:A90A  LDA #$01FF
    kit_tcs(cpu);                                // $80:A90D  TCS
    KIT_JMP(lbl::CODE_808020, 0x80A90E);         // $80:A90E  JMP $8020
}
