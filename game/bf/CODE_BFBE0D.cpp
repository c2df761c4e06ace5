// Mounted Y press: on a new Y press, when the sprite the hero rides
// ($0512,Y, a slot offset) is of type 9 and the hero's animation is
// neither $3A nor $3F, starts the riding animation $3A through
// CODE_BE8092.
//
// Bytes reconstructed from the routine's steps; the blocks
// at $BF:BE15, $BF:BE23, $BF:BE2B and $BF:BE30, the call site and the
// returns fix their lengths.
//
// free bytes: $BF:BE0D $80 direct page, not absolute $0080 (shortest)
// free bytes: $BF:BE15 $84 direct page, not absolute $0084 (shortest)
// stated at: $BF:BE14 RTS
// stated at: $BF:BE15 block
// stated at: $BF:BE23 block
// stated at: $BF:BE2B block
// stated at: $BF:BE30 block
// stated at: $BF:BE33 JSL CODE_BE8092
// stated at: $BF:BE37 RTS
//
// precision: reconstructed
//
//   $BF:BE0D  A5 80        LDA $80
//   $BF:BE0F  29 00 40     AND #$4000
//   $BF:BE12  D0 01        BNE $BE15
//   $BF:BE14  60           RTS
//   $BF:BE15  A4 84        LDY $84
//   $BF:BE17  B9 12 05     LDA $0512,Y
//   $BF:BE1A  AA           TAX
//   $BF:BE1B  BD 45 0D     LDA $0D45,X
//   $BF:BE1E  C9 09 00     CMP #$0009
//   $BF:BE21  D0 14        BNE $BE37
//   $BF:BE23  B9 AD 16     LDA $16AD,Y
//   $BF:BE26  C9 3A 00     CMP #$003A
//   $BF:BE29  F0 0C        BEQ $BE37
//   $BF:BE2B  C9 3F 00     CMP #$003F
//   $BF:BE2E  F0 07        BEQ $BE37
//   $BF:BE30  A9 3A 00     LDA #$003A
//   $BF:BE33  22 92 80 BE  JSL $BE:8092
//   $BF:BE37  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBE0D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBE0D_M0X0", 0xBFBE0D);

    KIT_BLOCK(0xBFBE0D, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBE0D, 0x80))); // $BF:BE0D  LDA $80
    kit_and16(cpu, 0x4000);                                              // $BF:BE0F  AND #$4000
    if (kit_branch(cpu, 0xBFBE0D, !cpu->flag_z)) goto block_BE15;        // $BF:BE12  BNE $BE15

    KIT_BLOCK(0xBFBE14, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBE14);                                                   // $BF:BE14  RTS

block_BE15:
    KIT_BLOCK(0xBFBE15, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xAA, 0xBD, 0xC9, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBE15, 0x84))); // $BF:BE15  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBE15, 0x0512))); // $BF:BE17  LDA $0512,Y
    kit_tax16<kNoFlags>(cpu);                                            // $BF:BE1A  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFBE15, 0x0D45))); // $BF:BE1B  LDA $0D45,X
    kit_cmp16(cpu, 0x0009);                                              // $BF:BE1E  CMP #$0009
    if (kit_branch(cpu, 0xBFBE15, !cpu->flag_z)) goto block_BE37;        // $BF:BE21  BNE $BE37

    KIT_BLOCK(0xBFBE23, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBE23, 0x16AD))); // $BF:BE23  LDA $16AD,Y
    kit_cmp16(cpu, 0x003A);                                              // $BF:BE26  CMP #$003A
    if (kit_branch(cpu, 0xBFBE23, cpu->flag_z)) goto block_BE37;         // $BF:BE29  BEQ $BE37

    KIT_BLOCK(0xBFBE2B, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x003F);                                              // $BF:BE2B  CMP #$003F
    if (kit_branch(cpu, 0xBFBE2B, cpu->flag_z)) goto block_BE37;         // $BF:BE2E  BEQ $BE37

    KIT_BLOCK(0xBFBE30, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x003A);                                              // $BF:BE30  LDA #$003A
    KIT_JSL(lbl::CODE_BE8092, 0xBFBE33);                                 // $BF:BE33  JSL $BE:8092

block_BE37:
    KIT_BLOCK(0xBFBE37, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBE37);                                                   // $BF:BE37  RTS
}
