// Ground walk with pauses: on the first run (sub-state $1561 = 0) the target
// x speed becomes the base walking speed $145D and the sub-state 1. While
// the pause counter $1491 is not 0 it is decremented and nothing else
// happens this frame. Otherwise, when the terrain stopped the last move (bit
// 1 of $12A5) the base speed is negated into $145D and the target x speed;
// then gravity (CODE_BFB12B), the x-speed approach (CODE_BFB18C), the ageing
// of the collision flags (Sprite_CycleCollisionFlags) and the terrain
// collision (Sprite_TerrainCollisionB, which may leave the data bank $81);
// X is reloaded from CurrentSpriteSlot.
//
// Bytes reconstructed from the routine's steps. It has no table jump: its
// stated extent, its stated RTS addresses ($BF:F980, $BF:F998), the stated
// turn block $BF:F999-$F9A7 and its four stated call sites ($BF:F989,
// $F98C, $F990, $F993) fix the lengths.
// extent: $BF:F967-$F9A7, the routine's stated addresses
// free bytes: none
// stated at: $BF:F980 RTS
//
// precision: reconstructed
//
//   $BF:F967  BB           TYX
//   $BF:F968  B9 61 15     LDA $1561,Y
//   $BF:F96B  D0 0A        BNE $F977
//   $BF:F96D  B9 25 0F     LDA $0F25,Y
//   $BF:F970  99 5D 14     STA $145D,Y
//   $BF:F973  BB           TYX
//   $BF:F974  FE 61 15     INC $1561,X
//   $BF:F977  B9 91 14     LDA $1491,Y
//   $BF:F97A  F0 05        BEQ $F981
//   $BF:F97C  3A           DEC A
//   $BF:F97D  99 91 14     STA $1491,Y
//   $BF:F980  60           RTS
//   $BF:F981  B9 A5 12     LDA $12A5,Y
//   $BF:F984  29 02 00     AND #$0002
//   $BF:F987  D0 10        BNE $F999
//   $BF:F989  20 2B B1     JSR $B12B
//   $BF:F98C  22 8C B1 BF  JSL $BF:B18C
//   $BF:F990  20 9A A8     JSR $A89A
//   $BF:F993  20 7F FB     JSR $FB7F
//   $BF:F996  A6 82        LDX $82
//   $BF:F998  60           RTS
//   $BF:F999  B9 5D 14     LDA $145D,Y
//   $BF:F99C  49 FF FF     EOR #$FFFF
//   $BF:F99F  1A           INC A
//   $BF:F9A0  99 5D 14     STA $145D,Y
//   $BF:F9A3  99 25 0F     STA $0F25,Y
//   $BF:F9A6  80 E1        BRA $F989
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF967_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF967_M0X0", 0xBFF967);

    KIT_BLOCK(0xBFF967, kit_cycles(kW16, kW16, {0xBB, 0xB9, 0xD0}));
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:F967  TYX
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF967, 0x1561))); // $BF:F968  LDA $1561,Y
    if (kit_branch(cpu, 0xBFF967, !cpu->flag_z)) goto block_F977;        // $BF:F96B  BNE $F977

    KIT_BLOCK(0xBFF96D, kit_cycles(kW16, kW16, {0xB9, 0x99, 0xBB, 0xFE}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF96D, 0x0F25))); // $BF:F96D  LDA $0F25,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x145D), cpu->a);                       // $BF:F970  STA $145D,Y
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:F973  TYX
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1561));                    // $BF:F974  INC $1561,X

block_F977:
    KIT_BLOCK(0xBFF977, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF977, 0x1491))); // $BF:F977  LDA $1491,Y
    if (kit_branch(cpu, 0xBFF977, cpu->flag_z)) goto block_F981;         // $BF:F97A  BEQ $F981

    KIT_BLOCK(0xBFF97C, kit_cycles(kW16, kW16, {0x3A, 0x99, 0x60}));
    kit_dec_a16(cpu);                                                    // $BF:F97C  DEC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x1491), cpu->a);                       // $BF:F97D  STA $1491,Y
    KIT_RTS(0xBFF980);                                                   // $BF:F980  RTS

block_F981:
    KIT_BLOCK(0xBFF981, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF981, 0x12A5))); // $BF:F981  LDA $12A5,Y
    kit_and16(cpu, 0x0002);                                              // $BF:F984  AND #$0002
    if (kit_branch(cpu, 0xBFF981, !cpu->flag_z)) goto block_F999;        // $BF:F987  BNE $F999

block_F989:
    KIT_BLOCK(0xBFF989, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB12B, 0xBFF989);                                 // $BF:F989  JSR $B12B

    KIT_BLOCK(0xBFF98C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFB18C, 0xBFF98C);                                 // $BF:F98C  JSL $BF:B18C

    KIT_BLOCK(0xBFF990, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFF990);                  // $BF:F990  JSR $A89A

    KIT_BLOCK(0xBFF993, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_TerrainCollisionB, 0xBFF993);                    // $BF:F993  JSR $FB7F

    KIT_BLOCK(0xBFF996, kit_cycles(kW16, kW16, {0xA6, 0x60}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF996, 0x82)));        // $BF:F996  LDX $82
    KIT_RTS(0xBFF998);                                                   // $BF:F998  RTS

block_F999:
    KIT_BLOCK(0xBFF999, kit_cycles(kW16, kW16, {0xB9, 0x49, 0x1A, 0x99, 0x99, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF999, 0x145D))); // $BF:F999  LDA $145D,Y
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:F99C  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:F99F  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x145D), cpu->a);                       // $BF:F9A0  STA $145D,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F25), cpu->a);                       // $BF:F9A3  STA $0F25,Y
    goto block_F989;                                                     // $BF:F9A6  BRA $F989
}
