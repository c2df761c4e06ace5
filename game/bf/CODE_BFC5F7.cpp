// Follow-trail rewind to the marked point $1925: when the point at the
// mark has the x and y of the newest point ((write index - 2) AND $3F) and
// the mark lies strictly between the read and the write index (R < M < W
// unwrapped; M < W or M > R when the live part wraps), the write index
// $1813 is set back to the mark, dropping the points from it on. A mark
// with bit 15 set means none. The mark is stored without a range check, as
// the console code does. Reached by address only (the dispatch table).
//
// Bytes reconstructed from the routine's steps; the block addresses (one
// a lone branch to the store at $BF:C639) and the RTS at $BF:C63D fix the
// instruction lengths: the index compares go through A (TXA, TYA).
//
// free bytes: $BF:C629 BRA, not JMP (shortest)
// stated at: $BF:C5F7 block
// stated at: $BF:C5FC block
// stated at: $BF:C60D block
// stated at: $BF:C615 block
// stated at: $BF:C61B block
// stated at: $BF:C621 block
// stated at: $BF:C629 block
// stated at: $BF:C62B block
// stated at: $BF:C631 block
// stated at: $BF:C639 block
// stated at: $BF:C63D block
// stated at: $BF:C63D RTS
//
// precision: reconstructed
//
//   $BF:C5F7  AC 25 19     LDY $1925
//   $BF:C5FA  30 41        BMI $C63D
//   $BF:C5FC  AD 13 18     LDA $1813
//   $BF:C5FF  3A           DEC A
//   $BF:C600  3A           DEC A
//   $BF:C601  29 3F 00     AND #$003F
//   $BF:C604  AA           TAX
//   $BF:C605  B9 15 18     LDA $1815,Y
//   $BF:C608  DD 15 18     CMP $1815,X
//   $BF:C60B  D0 30        BNE $C63D
//   $BF:C60D  B9 55 18     LDA $1855,Y
//   $BF:C610  DD 55 18     CMP $1855,X
//   $BF:C613  D0 28        BNE $C63D
//   $BF:C615  8A           TXA
//   $BF:C616  CD 11 18     CMP $1811
//   $BF:C619  30 10        BMI $C62B
//   $BF:C61B  98           TYA
//   $BF:C61C  CD 13 18     CMP $1813
//   $BF:C61F  10 1C        BPL $C63D
//   $BF:C621  AD 11 18     LDA $1811
//   $BF:C624  CD 25 19     CMP $1925
//   $BF:C627  10 14        BPL $C63D
//   $BF:C629  80 0E        BRA $C639
//   $BF:C62B  98           TYA
//   $BF:C62C  CD 13 18     CMP $1813
//   $BF:C62F  30 08        BMI $C639
//   $BF:C631  AD 11 18     LDA $1811
//   $BF:C634  CD 25 19     CMP $1925
//   $BF:C637  10 04        BPL $C63D
//   $BF:C639  98           TYA
//   $BF:C63A  8D 13 18     STA $1813
//   $BF:C63D  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC5F7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC5F7_M0X0", 0xBFC5F7);

    KIT_BLOCK(0xBFC5F7, kit_cycles(kW16, kW16, {0xAC, 0x30}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1925)));                 // $BF:C5F7  LDY $1925
    if (kit_branch(cpu, 0xBFC5F7, cpu->flag_n)) goto block_C63D;         // $BF:C5FA  BMI $C63D

    KIT_BLOCK(0xBFC5FC, kit_cycles(kW16, kW16, {0xAD, 0x3A, 0x3A, 0x29, 0xAA, 0xB9, 0xDD, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1813)));       // $BF:C5FC  LDA $1813
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:C5FF  DEC A
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:C600  DEC A
    kit_and16<kNoFlags>(cpu, 0x003F);                                    // $BF:C601  AND #$003F
    kit_tax16<kNoFlags>(cpu);                                            // $BF:C604  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFC5FC, 0x1815))); // $BF:C605  LDA $1815,Y
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC5FC, 0x1815)));  // $BF:C608  CMP $1815,X
    if (kit_branch(cpu, 0xBFC5FC, !cpu->flag_z)) goto block_C63D;        // $BF:C60B  BNE $C63D

    KIT_BLOCK(0xBFC60D, kit_cycles(kW16, kW16, {0xB9, 0xDD, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFC60D, 0x1855))); // $BF:C60D  LDA $1855,Y
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC60D, 0x1855)));  // $BF:C610  CMP $1855,X
    if (kit_branch(cpu, 0xBFC60D, !cpu->flag_z)) goto block_C63D;        // $BF:C613  BNE $C63D

    KIT_BLOCK(0xBFC615, kit_cycles(kW16, kW16, {0x8A, 0xCD, 0x30}));
    kit_txa16<kNoFlags>(cpu);                                            // $BF:C615  TXA
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1811)));         // $BF:C616  CMP $1811
    if (kit_branch(cpu, 0xBFC615, cpu->flag_n)) goto block_C62B;         // $BF:C619  BMI $C62B

    KIT_BLOCK(0xBFC61B, kit_cycles(kW16, kW16, {0x98, 0xCD, 0x10}));
    kit_tya16<kNoFlags>(cpu);                                            // $BF:C61B  TYA
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1813)));                 // $BF:C61C  CMP $1813
    if (kit_branch(cpu, 0xBFC61B, !cpu->flag_n)) goto block_C63D;        // $BF:C61F  BPL $C63D

    KIT_BLOCK(0xBFC621, kit_cycles(kW16, kW16, {0xAD, 0xCD, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1811)));       // $BF:C621  LDA $1811
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1925)));                 // $BF:C624  CMP $1925
    if (kit_branch(cpu, 0xBFC621, !cpu->flag_n)) goto block_C63D;        // $BF:C627  BPL $C63D

    KIT_BLOCK(0xBFC629, kit_cycles(kW16, kW16, {0x80}));
    goto block_C639;                                                     // $BF:C629  BRA $C639

block_C62B:
    KIT_BLOCK(0xBFC62B, kit_cycles(kW16, kW16, {0x98, 0xCD, 0x30}));
    kit_tya16<kNoFlags>(cpu);                                            // $BF:C62B  TYA
    kit_cmp16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1813))); // $BF:C62C  CMP $1813
    if (kit_branch(cpu, 0xBFC62B, cpu->flag_n)) goto block_C639;         // $BF:C62F  BMI $C639

    KIT_BLOCK(0xBFC631, kit_cycles(kW16, kW16, {0xAD, 0xCD, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1811)));       // $BF:C631  LDA $1811
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1925)));                 // $BF:C634  CMP $1925
    if (kit_branch(cpu, 0xBFC631, !cpu->flag_n)) goto block_C63D;        // $BF:C637  BPL $C63D

block_C639:
    KIT_BLOCK(0xBFC639, kit_cycles(kW16, kW16, {0x98, 0x8D}));
    kit_tya16(cpu);                                                      // $BF:C639  TYA
    kit_wr16(cpu, kit_abs(cpu, 0x1813), cpu->a);                         // $BF:C63A  STA $1813

block_C63D:
    KIT_BLOCK(0xBFC63D, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFC63D);                                                   // $BF:C63D  RTS
}
