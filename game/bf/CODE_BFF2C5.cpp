// Sprite state: walk and turn at walls. The first run saves the target x
// speed as the walking speed ($145D); whenever the previous frame's terrain
// collision stopped the sprite at a wall, the walking speed is negated and
// becomes the target again; then gravity, speed approach, flag ageing and
// terrain collision B. Leaves X = the slot.
//
// Bytes reconstructed from the routine's steps; its calls and its stated
// addresses fix the lengths. The steps take 53 of the 55 bytes up to the next
// label; the two bytes from $BF:F2FA are not placed by them (gap line below).
// gap: $BF:F2FA-$F2FB before the next label CODE_BFF2FC: two bytes inside the routine's extent that the steps' forms leave over; the description gives none of them, not known
// free bytes: $BF:F2D8 AND #$0002 for "bit 1 of $12A5,Y" with A reloaded after (mnemonic)
//
// precision: reconstructed
//
//   $BF:F2C5  BB           TYX
//   $BF:F2C6  B9 61 15     LDA $1561,Y
//   $BF:F2C9  D0 0A        BNE $F2D5
//   $BF:F2CB  B9 25 0F     LDA $0F25,Y
//   $BF:F2CE  99 5D 14     STA $145D,Y
//   $BF:F2D1  BB           TYX
//   $BF:F2D2  FE 61 15     INC $1561,X
//   $BF:F2D5  B9 A5 12     LDA $12A5,Y
//   $BF:F2D8  29 02 00     AND #$0002
//   $BF:F2DB  F0 0D        BEQ $F2EA
//   $BF:F2DD  B9 5D 14     LDA $145D,Y
//   $BF:F2E0  49 FF FF     EOR #$FFFF
//   $BF:F2E3  1A           INC A
//   $BF:F2E4  99 5D 14     STA $145D,Y
//   $BF:F2E7  99 25 0F     STA $0F25,Y
//   $BF:F2EA  20 2B B1     JSR $B12B
//   $BF:F2ED  22 8C B1 BF  JSL $BF:B18C
//   $BF:F2F1  20 9A A8     JSR $A89A
//   $BF:F2F4  20 7F FB     JSR $FB7F
//   $BF:F2F7  A6 82        LDX $82
//   $BF:F2F9  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF2C5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF2C5_M0X0", 0xBFF2C5);

    KIT_BLOCK(0xBFF2C5, kit_cycles(kW16, kW16, {0xBB, 0xB9, 0xD0}));
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:F2C5  TYX
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF2C5, 0x1561))); // $BF:F2C6  LDA $1561,Y
    if (kit_branch(cpu, 0xBFF2C5, !cpu->flag_z)) goto block_F2D5;        // $BF:F2C9  BNE $F2D5

    KIT_BLOCK(0xBFF2CB, kit_cycles(kW16, kW16, {0xB9, 0x99, 0xBB, 0xFE}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF2CB, 0x0F25))); // $BF:F2CB  LDA $0F25,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x145D), cpu->a);                       // $BF:F2CE  STA $145D,Y
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:F2D1  TYX
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1561));                    // $BF:F2D2  INC $1561,X

block_F2D5:
    KIT_BLOCK(0xBFF2D5, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF2D5, 0x12A5))); // $BF:F2D5  LDA $12A5,Y
    kit_and16(cpu, 0x0002);                                              // $BF:F2D8  AND #$0002
    if (kit_branch(cpu, 0xBFF2D5, cpu->flag_z)) goto block_F2EA;         // $BF:F2DB  BEQ $F2EA

    KIT_BLOCK(0xBFF2DD, kit_cycles(kW16, kW16, {0xB9, 0x49, 0x1A, 0x99, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF2DD, 0x145D))); // $BF:F2DD  LDA $145D,Y
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:F2E0  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:F2E3  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x145D), cpu->a);                       // $BF:F2E4  STA $145D,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F25), cpu->a);                       // $BF:F2E7  STA $0F25,Y

block_F2EA:
    KIT_BLOCK(0xBFF2EA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB12B, 0xBFF2EA);                                 // $BF:F2EA  JSR $B12B

    KIT_BLOCK(0xBFF2ED, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFB18C, 0xBFF2ED);                                 // $BF:F2ED  JSL $BF:B18C

    KIT_BLOCK(0xBFF2F1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFF2F1);                  // $BF:F2F1  JSR $A89A

    KIT_BLOCK(0xBFF2F4, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_TerrainCollisionB, 0xBFF2F4);                    // $BF:F2F4  JSR $FB7F

    KIT_BLOCK(0xBFF2F7, kit_cycles(kW16, kW16, {0xA6, 0x60}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF2F7, 0x82)));        // $BF:F2F7  LDX $82
    KIT_RTS(0xBFF2F9);                                                   // $BF:F2F9  RTS
}
