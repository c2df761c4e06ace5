// Letter display state: start from the spawn position. The row word holds
// the pixel row with its bytes exchanged; a negative row becomes 0, a row
// of $F0 or more becomes $F0, and the row is stored back as pixel.fraction.
// State 5, then the flight home in CODE_BFD551 in the same frame.
//
// free bytes: $BF:D4AF $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:D4C2 BRA, not JMP (shortest)
// stated at: $BF:D4AF block
// stated at: $BF:D4BA block
// stated at: $BF:D4BF block
// stated at: $BF:D4C4 block
// stated at: $BF:D4C7 block
// stated at: $BF:D4D1 JMP $D551
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its blocks and the jump at
// $D4D1 fix every instruction length.
//
//   $BF:D4AF  A6 82        LDX $82
//   $BF:D4B1  BD C1 0B     LDA $0BC1,X
//   $BF:D4B4  EB           XBA
//   $BF:D4B5  C9 00 80     CMP #$8000
//   $BF:D4B8  B0 0A        BCS $D4C4
//   $BF:D4BA  C9 F0 00     CMP #$00F0
//   $BF:D4BD  90 08        BCC $D4C7
//   $BF:D4BF  A9 F0 00     LDA #$00F0
//   $BF:D4C2  80 03        BRA $D4C7
//   $BF:D4C4  A9 00 00     LDA #$0000
//   $BF:D4C7  EB           XBA
//   $BF:D4C8  9D C1 0B     STA $0BC1,X
//   $BF:D4CB  A9 05 00     LDA #$0005
//   $BF:D4CE  9D 29 10     STA $1029,X
//   $BF:D4D1  4C 51 D5     JMP $D551
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD4AF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD4AF_M0X0", 0xBFD4AF);

    KIT_BLOCK(0xBFD4AF, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xEB, 0xC9, 0xB0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD4AF, 0x82))); // $BF:D4AF  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD4AF, 0x0BC1))); // $BF:D4B1  LDA $0BC1,X
    kit_xba<kNoFlags>(cpu);                                              // $BF:D4B4  XBA
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BF:D4B5  CMP #$8000
    if (kit_branch(cpu, 0xBFD4AF, cpu->flag_c)) goto block_D4C4;         // $BF:D4B8  BCS $D4C4

    KIT_BLOCK(0xBFD4BA, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16<kFlagC>(cpu, 0x00F0);                                      // $BF:D4BA  CMP #$00F0
    if (kit_branch(cpu, 0xBFD4BA, !cpu->flag_c)) goto block_D4C7;        // $BF:D4BD  BCC $D4C7

    KIT_BLOCK(0xBFD4BF, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x00F0);                                              // $BF:D4BF  LDA #$00F0
    goto block_D4C7;                                                     // $BF:D4C2  BRA $D4C7

block_D4C4:
    KIT_BLOCK(0xBFD4C4, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:D4C4  LDA #$0000

block_D4C7:
    KIT_BLOCK(0xBFD4C7, kit_cycles(kW16, kW16, {0xEB, 0x9D, 0xA9, 0x9D, 0x4C}));
    kit_xba<kNoFlags>(cpu);                                              // $BF:D4C7  XBA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:D4C8  STA $0BC1,X
    kit_lda16(cpu, 0x0005);                                              // $BF:D4CB  LDA #$0005
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:D4CE  STA $1029,X
    KIT_JMP(lbl::CODE_BFD551, 0xBFD4D1);                                 // $BF:D4D1  JMP $D551
}
