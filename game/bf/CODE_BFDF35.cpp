// Rolling tyre, motion step (ends the tyre's frame by RTL): gravity
// (CODE_BFB12B), the x speed's approach to target + slope offset at rate
// index 0 when the collision flags AND $1101 = $1101, else 2 (CODE_BFB191),
// flag ageing, terrain collision, slope offset (CODE_BFA575). While the roll
// animation $011A runs its rate follows the x speed with a magnitude of at
// least $0080; at x speed 0 the rate is 0 and the frame ends at once,
// without the animation step and the off-screen check (CODE_BCBCA2).
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths. The early return stores the zero rate and branches
// over nine bytes that no path reaches (not listed) to its RTL at $BF:DF96.
//
// gap: $BF:DF8D-$DF95 passed over by the early return's branch; reached by no path
// free bytes: $BF:DF38 $BF:DF5A $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:DF48 $BF:DF73 $BF:DF8B BRA, not JMP (shortest)
// stated at: $BF:DF35 block
// stated at: $BF:DF38 block
// stated at: $BF:DF45 block
// stated at: $BF:DF4A block
// stated at: $BF:DF4D block
// stated at: $BF:DF51 block
// stated at: $BF:DF54 block
// stated at: $BF:DF57 block
// stated at: $BF:DF5A block
// stated at: $BF:DF64 block
// stated at: $BF:DF69 block
// stated at: $BF:DF6B block
// stated at: $BF:DF70 block
// stated at: $BF:DF73 block
// stated at: $BF:DF75 block
// stated at: $BF:DF7A block
// stated at: $BF:DF7D block
// stated at: $BF:DF80 block
// stated at: $BF:DF83 block
// stated at: $BF:DF87 block
// stated at: $BF:DF88 block
// stated at: $BF:DF96 block
//
// precision: reconstructed
//
//   $BF:DF35  20 2B B1     JSR $B12B
//   $BF:DF38  A4 82        LDY $82
//   $BF:DF3A  B9 A5 12     LDA $12A5,Y
//   $BF:DF3D  29 01 11     AND #$1101
//   $BF:DF40  C9 01 11     CMP #$1101
//   $BF:DF43  D0 05        BNE $DF4A
//   $BF:DF45  A9 00 00     LDA #$0000
//   $BF:DF48  80 03        BRA $DF4D
//   $BF:DF4A  A9 02 00     LDA #$0002
//   $BF:DF4D  22 91 B1 BF  JSL $BF:B191
//   $BF:DF51  20 9A A8     JSR $A89A
//   $BF:DF54  20 7F FB     JSR $FB7F
//   $BF:DF57  20 75 A5     JSR $A575
//   $BF:DF5A  A6 82        LDX $82
//   $BF:DF5C  BD D1 10     LDA $10D1,X
//   $BF:DF5F  C9 1A 01     CMP #$011A
//   $BF:DF62  D0 1C        BNE $DF80
//   $BF:DF64  BD 89 0E     LDA $0E89,X
//   $BF:DF67  F0 1F        BEQ $DF88
//   $BF:DF69  30 0A        BMI $DF75
//   $BF:DF6B  C9 80 00     CMP #$0080
//   $BF:DF6E  10 03        BPL $DF73
//   $BF:DF70  A9 80 00     LDA #$0080
//   $BF:DF73  80 08        BRA $DF7D
//   $BF:DF75  C9 80 FF     CMP #$FF80
//   $BF:DF78  30 03        BMI $DF7D
//   $BF:DF7A  A9 80 FF     LDA #$FF80
//   $BF:DF7D  9D 39 11     STA $1139,X
//   $BF:DF80  20 97 DF     JSR $DF97
//   $BF:DF83  22 A2 BC BC  JSL $BC:BCA2
//   $BF:DF87  6B           RTL
//   $BF:DF88  9D 39 11     STA $1139,X
//   $BF:DF8B  80 09        BRA $DF96
//
//   $BF:DF96  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDF35_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDF35_M0X0", 0xBFDF35);

    KIT_BLOCK(0xBFDF35, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB12B, 0xBFDF35);                                 // $BF:DF35  JSR $B12B

    KIT_BLOCK(0xBFDF38, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0xC9, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDF38, 0x82))); // $BF:DF38  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFDF38, 0x12A5))); // $BF:DF3A  LDA $12A5,Y
    kit_and16<kNoFlags>(cpu, 0x1101);                                    // $BF:DF3D  AND #$1101
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x1101);                             // $BF:DF40  CMP #$1101
    if (kit_branch(cpu, 0xBFDF38, !cpu->flag_z)) goto block_DF4A;        // $BF:DF43  BNE $DF4A

    KIT_BLOCK(0xBFDF45, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0000);                                              // $BF:DF45  LDA #$0000
    goto block_DF4D;                                                     // $BF:DF48  BRA $DF4D

block_DF4A:
    KIT_BLOCK(0xBFDF4A, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0002);                                              // $BF:DF4A  LDA #$0002

block_DF4D:
    KIT_BLOCK(0xBFDF4D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFB191, 0xBFDF4D);                                 // $BF:DF4D  JSL $BF:B191

    KIT_BLOCK(0xBFDF51, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFDF51);                  // $BF:DF51  JSR $A89A

    KIT_BLOCK(0xBFDF54, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_TerrainCollisionB, 0xBFDF54);                    // $BF:DF54  JSR $FB7F

    KIT_BLOCK(0xBFDF57, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA575, 0xBFDF57);                                 // $BF:DF57  JSR $A575

    KIT_BLOCK(0xBFDF5A, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDF5A, 0x82))); // $BF:DF5A  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDF5A, 0x10D1))); // $BF:DF5C  LDA $10D1,X
    kit_cmp16(cpu, 0x011A);                                              // $BF:DF5F  CMP #$011A
    if (kit_branch(cpu, 0xBFDF5A, !cpu->flag_z)) goto block_DF80;        // $BF:DF62  BNE $DF80

    KIT_BLOCK(0xBFDF64, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDF64, 0x0E89)));  // $BF:DF64  LDA $0E89,X
    if (kit_branch(cpu, 0xBFDF64, cpu->flag_z)) goto block_DF88;         // $BF:DF67  BEQ $DF88

    KIT_BLOCK(0xBFDF69, kit_cycles(kW16, kW16, {0x30}));
    if (kit_branch(cpu, 0xBFDF69, cpu->flag_n)) goto block_DF75;         // $BF:DF69  BMI $DF75

    KIT_BLOCK(0xBFDF6B, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16(cpu, 0x0080);                                              // $BF:DF6B  CMP #$0080
    if (kit_branch(cpu, 0xBFDF6B, !cpu->flag_n)) goto block_DF73;        // $BF:DF6E  BPL $DF73

    KIT_BLOCK(0xBFDF70, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0080);                                              // $BF:DF70  LDA #$0080

block_DF73:
    KIT_BLOCK(0xBFDF73, kit_cycles(kW16, kW16, {0x80}));
    goto block_DF7D;                                                     // $BF:DF73  BRA $DF7D

block_DF75:
    KIT_BLOCK(0xBFDF75, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, 0xFF80);                                              // $BF:DF75  CMP #$FF80
    if (kit_branch(cpu, 0xBFDF75, cpu->flag_n)) goto block_DF7D;         // $BF:DF78  BMI $DF7D

    KIT_BLOCK(0xBFDF7A, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xFF80);                                              // $BF:DF7A  LDA #$FF80

block_DF7D:
    KIT_BLOCK(0xBFDF7D, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $BF:DF7D  STA $1139,X

block_DF80:
    KIT_BLOCK(0xBFDF80, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFDF97, 0xBFDF80);                                 // $BF:DF80  JSR $DF97

    KIT_BLOCK(0xBFDF83, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCBCA2, 0xBFDF83);                                 // $BF:DF83  JSL $BC:BCA2

    KIT_BLOCK(0xBFDF87, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFDF87);                                                   // $BF:DF87  RTL

block_DF88:
    KIT_BLOCK(0xBFDF88, kit_cycles(kW16, kW16, {0x9D, 0x80}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $BF:DF88  STA $1139,X
    goto block_DF96;                                                     // $BF:DF8B  BRA $DF96

block_DF96:
    KIT_BLOCK(0xBFDF96, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFDF96);                                                   // $BF:DF96  RTL
}
