// Far entry of the X-speed approach for the hero motion steps: the rate index
// is 3, or 8 while the hero's run flag (bit 2 of HeroFlags) is set, when
// SceneMode is 4 or 9 and the sprite touches the ground this frame (bit 0 of
// its collision flags), else 0; continues in CODE_BFB191 with Y = the slot,
// whose RTL ends the long call.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:B159-$B18B, the routine's stated addresses, up to the next label CODE_BFB18C
// free bytes: none
//
// precision: reconstructed
//
//   $BF:B159  A4 82        LDY $82
//   $BF:B15B  A5 32        LDA $32
//   $BF:B15D  C9 04 00     CMP #$0004
//   $BF:B160  F0 05        BEQ $B167
//   $BF:B162  C9 09 00     CMP #$0009
//   $BF:B165  D0 20        BNE $B187
//   $BF:B167  B9 A5 12     LDA $12A5,Y
//   $BF:B16A  29 01 00     AND #$0001
//   $BF:B16D  F0 18        BEQ $B187
//   $BF:B16F  A4 84        LDY $84
//   $BF:B171  B9 99 16     LDA $1699,Y
//   $BF:B174  29 04 00     AND #$0004
//   $BF:B177  F0 07        BEQ $B180
//   $BF:B179  A9 08 00     LDA #$0008
//   $BF:B17C  A4 82        LDY $82
//   $BF:B17E  80 11        BRA $B191
//   $BF:B180  A9 03 00     LDA #$0003
//   $BF:B183  A4 82        LDY $82
//   $BF:B185  80 0A        BRA $B191
//   $BF:B187  A9 00 00     LDA #$0000
//   $BF:B18A  80 05        BRA $B191
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB159_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB159_M0X0", 0xBFB159);

    KIT_BLOCK(0xBFB159, kit_cycles(kW16, kW16, {0xA4, 0xA5, 0xC9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB159, 0x82))); // $BF:B159  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB159, 0x32))); // $BF:B15B  LDA $32
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0004);                             // $BF:B15D  CMP #$0004
    if (kit_branch(cpu, 0xBFB159, cpu->flag_z)) goto block_B167;         // $BF:B160  BEQ $B167

    KIT_BLOCK(0xBFB162, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0009);                             // $BF:B162  CMP #$0009
    if (kit_branch(cpu, 0xBFB162, !cpu->flag_z)) goto block_B187;        // $BF:B165  BNE $B187

block_B167:
    KIT_BLOCK(0xBFB167, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB167, 0x12A5))); // $BF:B167  LDA $12A5,Y
    kit_and16<kFlagZ>(cpu, 0x0001);                                      // $BF:B16A  AND #$0001
    if (kit_branch(cpu, 0xBFB167, cpu->flag_z)) goto block_B187;         // $BF:B16D  BEQ $B187

    KIT_BLOCK(0xBFB16F, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB16F, 0x84))); // $BF:B16F  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB16F, 0x1699))); // $BF:B171  LDA $1699,Y
    kit_and16<kFlagZ>(cpu, 0x0004);                                      // $BF:B174  AND #$0004
    if (kit_branch(cpu, 0xBFB16F, cpu->flag_z)) goto block_B180;         // $BF:B177  BEQ $B180

    KIT_BLOCK(0xBFB179, kit_cycles(kW16, kW16, {0xA9, 0xA4, 0x80}));
    kit_lda16<kNoFlags>(cpu, 0x0008);                                    // $BF:B179  LDA #$0008
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB179, 0x82)));        // $BF:B17C  LDY $82
    KIT_JMP(lbl::CODE_BFB191, 0xBFB17E);                                 // $BF:B17E  BRA $B191

block_B180:
    KIT_BLOCK(0xBFB180, kit_cycles(kW16, kW16, {0xA9, 0xA4, 0x80}));
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $BF:B180  LDA #$0003
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB180, 0x82)));        // $BF:B183  LDY $82
    KIT_JMP(lbl::CODE_BFB191, 0xBFB185);                                 // $BF:B185  BRA $B191

block_B187:
    KIT_BLOCK(0xBFB187, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0000);                                              // $BF:B187  LDA #$0000
    KIT_JMP(lbl::CODE_BFB191, 0xBFB18A);                                 // $BF:B18A  BRA $B191
}
