// Target-height clamp: a falling hero ($0EF1 negative) at or below its
// target height ($16BD,HeroIndex - y with bit 15 clear) is put at that
// height (whole-pixel y only).
//
// Bytes reconstructed from the routine's steps. Only the entry and the next
// label's address ($BF:8BFD) are given; these forms end at $BF:8BF8,
// leaving four bytes before it unknown and not listed.
//
// free bytes: $BF:8BE4 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:8BEB $84 direct page, not absolute $0084 (shortest)
//
// precision: reconstructed
//
//   $BF:8BE4  A6 82        LDX $82
//   $BF:8BE6  BD F1 0E     LDA $0EF1,X
//   $BF:8BE9  10 0D        BPL $8BF8
//   $BF:8BEB  A4 84        LDY $84
//   $BF:8BED  B9 BD 16     LDA $16BD,Y
//   $BF:8BF0  DD C1 0B     CMP $0BC1,X
//   $BF:8BF3  30 03        BMI $8BF8
//   $BF:8BF5  9D C1 0B     STA $0BC1,X
//   $BF:8BF8  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8BE4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8BE4_M0X0", 0xBF8BE4);

    KIT_BLOCK(0xBF8BE4, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8BE4, 0x82))); // $BF:8BE4  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8BE4, 0x0EF1)));  // $BF:8BE6  LDA $0EF1,X
    if (kit_branch(cpu, 0xBF8BE4, !cpu->flag_n)) goto block_8BF8;        // $BF:8BE9  BPL $8BF8

    KIT_BLOCK(0xBF8BEB, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xDD, 0x30}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8BEB, 0x84))); // $BF:8BEB  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8BEB, 0x16BD))); // $BF:8BED  LDA $16BD,Y
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8BEB, 0x0BC1)));  // $BF:8BF0  CMP $0BC1,X
    if (kit_branch(cpu, 0xBF8BEB, cpu->flag_n)) goto block_8BF8;         // $BF:8BF3  BMI $8BF8

    KIT_BLOCK(0xBF8BF5, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:8BF5  STA $0BC1,X

block_8BF8:
    KIT_BLOCK(0xBF8BF8, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF8BF8);                                                   // $BF:8BF8  RTS
}
