// Sprite palette change ($B6:D1FA, JSR, also entered by jumps): moves the sprite in X to the
// palette id in A. Y = X, DP $8C = the id; e = (high byte of the attribute word) AND $0E, the
// sprite's present entry. An entry holding the shared palette $86F2 only loses one count (it is
// never freed); any other is released (CODE_BDF2D6). Then an entry for the id is obtained
// (CODE_BDF1F0) and its palette bits (bits 9-11 of the result) are merged into the attribute word.
// RTS with X = Y = the slot, A = the new attribute word.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D22D) fixes their length.
// free bytes: $B6:D1FB-$D1FC STA $8C direct page (shortest)
// free bytes: $B6:D201-$D203 AND #$000E for the step's bit test (mnemonic)
// free bytes: $B6:D210-$D211 BRA $D219 over JMP (shortest)
// free bytes: $B6:D219-$D21A LDA $8C direct page (shortest)
// free bytes: $B6:D223-$D225 AND #$0E00 for the step's bit test (mnemonic)
//
// precision: reconstructed
//
//   $B6:D1FA  9B           TXY
//   $B6:D1FB  85 8C        STA $8C
//   $B6:D1FD  BD 69 0C     LDA $0C69,X
//   $B6:D200  EB           XBA
//   $B6:D201  29 0E 00     AND #$000E
//   $B6:D204  AA           TAX
//   $B6:D205  BD D3 1A     LDA $1AD3,X
//   $B6:D208  C9 F2 86     CMP #$86F2
//   $B6:D20B  D0 05        BNE $D212
//   $B6:D20D  DE E3 1A     DEC $1AE3,X
//   $B6:D210  80 07        BRA $D219
//   $B6:D212  B9 69 0C     LDA $0C69,Y
//   $B6:D215  22 D6 F2 BD  JSL $BD:F2D6
//   $B6:D219  A5 8C        LDA $8C
//   $B6:D21B  22 F0 F1 BD  JSL $BD:F1F0
//   $B6:D21F  BB           TYX
//   $B6:D220  5D 69 0C     EOR $0C69,X
//   $B6:D223  29 00 0E     AND #$0E00
//   $B6:D226  5D 69 0C     EOR $0C69,X
//   $B6:D229  9D 69 0C     STA $0C69,X
//   $B6:D22C  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D1FA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D1FA_M0X0", 0xB6D1FA);

    KIT_BLOCK(0xB6D1FA, kit_cycles(kW16, kW16, {0x9B, 0x85, 0xBD, 0xEB, 0x29, 0xAA, 0xBD, 0xC9, 0xD0}));
    kit_txy16<kNoFlags>(cpu);                                            // $B6:D1FA  TXY
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6D1FA, 0x8C), cpu->a);                // $B6:D1FB  STA $8C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D1FA, 0x0C69))); // $B6:D1FD  LDA $0C69,X
    kit_xba<kNoFlags>(cpu);                                              // $B6:D200  XBA
    kit_and16<kNoFlags>(cpu, 0x000E);                                    // $B6:D201  AND #$000E
    kit_tax16<kNoFlags>(cpu);                                            // $B6:D204  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D1FA, 0x1AD3))); // $B6:D205  LDA $1AD3,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x86F2);                             // $B6:D208  CMP #$86F2
    if (kit_branch(cpu, 0xB6D1FA, !cpu->flag_z)) goto block_D212;        // $B6:D20B  BNE $D212

    KIT_BLOCK(0xB6D20D, kit_cycles(kW16, kW16, {0xDE, 0x80}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x1AE3));                              // $B6:D20D  DEC $1AE3,X
    goto block_D219;                                                     // $B6:D210  BRA $D219

block_D212:
    KIT_BLOCK(0xB6D212, kit_cycles(kW16, kW16, {0xB9, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D212, 0x0C69)));  // $B6:D212  LDA $0C69,Y
    KIT_JSL(lbl::CODE_BDF2D6, 0xB6D215);                                 // $B6:D215  JSL $BD:F2D6

block_D219:
    KIT_BLOCK(0xB6D219, kit_cycles(kW16, kW16, {0xA5, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D219, 0x8C)));        // $B6:D219  LDA $8C
    KIT_JSL(lbl::CODE_BDF1F0, 0xB6D21B);                                 // $B6:D21B  JSL $BD:F1F0

    KIT_BLOCK(0xB6D21F, kit_cycles(kW16, kW16, {0xBB, 0x5D, 0x29, 0x5D, 0x9D, 0x60}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:D21F  TYX
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D21F, 0x0C69))); // $B6:D220  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x0E00);                                    // $B6:D223  AND #$0E00
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D21F, 0x0C69)));  // $B6:D226  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B6:D229  STA $0C69,X
    KIT_RTS(0xB6D22C);                                                   // $B6:D22C  RTS
}
