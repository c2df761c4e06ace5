// Mount-chosen hero animation callback: while bit 15 of $1271,X is clear and
// the horizontal speed's magnitude lies below $0030 (unsigned), the hero
// plays $1E + mount type - 9 (a long call of CODE_BE8092); target speed and
// facing are not read.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:BE21-$BE22 BMI on the load's sign for "bit 15 set: return" (shortest)
// free bytes: $BE:BE26-$BE27 BPL over the negation for "magnitude" (shortest)
// free bytes: $BE:BE2B INC A for the "add 1" of the negation as bank_BE_AECF does (stated)
//
// precision: reconstructed
//
//   $BE:BE1E  BD 71 12     LDA $1271,X
//   $BE:BE21  30 15        BMI $BE38
//   $BE:BE23  BD 89 0E     LDA $0E89,X
//   $BE:BE26  10 04        BPL $BE2C
//   $BE:BE28  49 FF FF     EOR #$FFFF
//   $BE:BE2B  1A           INC A
//   $BE:BE2C  C9 30 00     CMP #$0030
//   $BE:BE2F  B0 07        BCS $BE38
//   $BE:BE31  A9 1E 00     LDA #$001E
//   $BE:BE34  22 92 80 BE  JSL $BE:8092
//   $BE:BE38  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_BE1E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_BE1E_M0X0", 0xBEBE1E);

    KIT_BLOCK(0xBEBE1E, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEBE1E, 0x1271)));  // $BE:BE1E  LDA $1271,X
    if (kit_branch(cpu, 0xBEBE1E, cpu->flag_n)) goto block_BE38;         // $BE:BE21  BMI $BE38

    KIT_BLOCK(0xBEBE23, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEBE23, 0x0E89))); // $BE:BE23  LDA $0E89,X
    if (kit_branch(cpu, 0xBEBE23, !cpu->flag_n)) goto block_BE2C;        // $BE:BE26  BPL $BE2C

    KIT_BLOCK(0xBEBE28, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BE:BE28  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BE:BE2B  INC A

block_BE2C:
    KIT_BLOCK(0xBEBE2C, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0x0030);                                              // $BE:BE2C  CMP #$0030
    if (kit_branch(cpu, 0xBEBE2C, cpu->flag_c)) goto block_BE38;         // $BE:BE2F  BCS $BE38

    KIT_BLOCK(0xBEBE31, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x001E);                                              // $BE:BE31  LDA #$001E
    KIT_JSL(lbl::CODE_BE8092, 0xBEBE34);                                 // $BE:BE34  JSL $BE:8092

block_BE38:
    KIT_BLOCK(0xBEBE38, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEBE38);                                                   // $BE:BE38  RTL
}
