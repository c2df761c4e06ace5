// Spawn test for a type-$0A mount (near call from CODE_BEBD93): only when dp
// $76 is $0400 and FrameCounter AND 3 is 0, a spawn from $B5:8663 through
// CODE_B5801C; then the near return (CODE_BEBDFF when the tests fail).
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length.
//
// free bytes: $BE:BE11-$BE13 AND #$0003 for "FrameCounter AND 3" (mnemonic)
// free bytes: $BE:BE08-$BE09 LDA $76 direct page, which the fixed length takes (stated)
// free bytes: $BE:BE0F-$BE10 LDA $28 direct page, which the fixed length takes (stated)
//
// precision: reconstructed
//
//   $BE:BE08  A5 76        LDA $76
//   $BE:BE0A  C9 00 04     CMP #$0400
//   $BE:BE0D  D0 F0        BNE $BDFF
//   $BE:BE0F  A5 28        LDA $28
//   $BE:BE11  29 03 00     AND #$0003
//   $BE:BE14  D0 E9        BNE $BDFF
//   $BE:BE16  A0 63 86     LDY #$8663
//   $BE:BE19  22 1C 80 B5  JSL $B5:801C
//   $BE:BE1D  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEBE08_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEBE08_M0X0", 0xBEBE08);

    KIT_BLOCK(0xBEBE08, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEBE08, 0x76))); // $BE:BE08  LDA $76
    kit_cmp16(cpu, 0x0400);                                              // $BE:BE0A  CMP #$0400
    if (kit_branch(cpu, 0xBEBE08, !cpu->flag_z)) KIT_JMP(lbl::CODE_BEBDFF, 0xBEBE0D); // $BE:BE0D  BNE $BDFF

    KIT_BLOCK(0xBEBE0F, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEBE0F, 0x28))); // $BE:BE0F  LDA $28
    kit_and16(cpu, 0x0003);                                              // $BE:BE11  AND #$0003
    if (kit_branch(cpu, 0xBEBE0F, !cpu->flag_z)) KIT_JMP(lbl::CODE_BEBDFF, 0xBEBE14); // $BE:BE14  BNE $BDFF

    KIT_BLOCK(0xBEBE16, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8663);                                              // $BE:BE16  LDY #$8663
    KIT_JSL(lbl::CODE_B5801C, 0xBEBE19);                                 // $BE:BE19  JSL $B5:801C

    KIT_BLOCK(0xBEBE1D, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBEBE1D);                                                   // $BE:BE1D  RTS
}
