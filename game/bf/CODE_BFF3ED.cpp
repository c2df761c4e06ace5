// Sprite state: walk, turn at walls and hop. CODE_BFF2C5's frame with one
// step more before the gravity: while the sprite touches the terrain and
// the frame's hop signal (bit 12 of GameStateFlags) is up, its y speed
// becomes $14C5, which this frame's gravity then lowers.
// Leaves X = the slot.
//
// Bytes reconstructed from the routine's steps; its calls and its stated
// addresses fix the lengths. The steps take 75 of the 77 bytes up to the next
// label; the two bytes from $BF:F438 are not placed by them (gap line below).
// gap: $BF:F438-$F439 before the next label CODE_BFF43A: two bytes inside the routine's extent that the steps' forms leave over; the description gives none of them, not known
// free bytes: $BF:F400 AND #$0002 for "bit 1 of $12A5,Y" with A reloaded after (mnemonic)
//
// precision: reconstructed
//
//   $BF:F3ED  BB           TYX
//   $BF:F3EE  B9 61 15     LDA $1561,Y
//   $BF:F3F1  D0 0A        BNE $F3FD
//   $BF:F3F3  B9 25 0F     LDA $0F25,Y
//   $BF:F3F6  99 5D 14     STA $145D,Y
//   $BF:F3F9  BB           TYX
//   $BF:F3FA  FE 61 15     INC $1561,X
//   $BF:F3FD  B9 A5 12     LDA $12A5,Y
//   $BF:F400  29 02 00     AND #$0002
//   $BF:F403  F0 0D        BEQ $F412
//   $BF:F405  B9 5D 14     LDA $145D,Y
//   $BF:F408  49 FF FF     EOR #$FFFF
//   $BF:F40B  1A           INC A
//   $BF:F40C  99 5D 14     STA $145D,Y
//   $BF:F40F  99 25 0F     STA $0F25,Y
//   $BF:F412  B9 A5 12     LDA $12A5,Y
//   $BF:F415  29 57 04     AND #$0457
//   $BF:F418  F0 0E        BEQ $F428
//   $BF:F41A  AD 79 05     LDA $0579
//   $BF:F41D  29 00 10     AND #$1000
//   $BF:F420  F0 06        BEQ $F428
//   $BF:F422  B9 C5 14     LDA $14C5,Y
//   $BF:F425  99 F1 0E     STA $0EF1,Y
//   $BF:F428  20 2B B1     JSR $B12B
//   $BF:F42B  22 8C B1 BF  JSL $BF:B18C
//   $BF:F42F  20 9A A8     JSR $A89A
//   $BF:F432  20 7F FB     JSR $FB7F
//   $BF:F435  A6 82        LDX $82
//   $BF:F437  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF3ED_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF3ED_M0X0", 0xBFF3ED);

    KIT_BLOCK(0xBFF3ED, kit_cycles(kW16, kW16, {0xBB, 0xB9, 0xD0}));
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:F3ED  TYX
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF3ED, 0x1561))); // $BF:F3EE  LDA $1561,Y
    if (kit_branch(cpu, 0xBFF3ED, !cpu->flag_z)) goto block_F3FD;        // $BF:F3F1  BNE $F3FD

    KIT_BLOCK(0xBFF3F3, kit_cycles(kW16, kW16, {0xB9, 0x99, 0xBB, 0xFE}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF3F3, 0x0F25))); // $BF:F3F3  LDA $0F25,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x145D), cpu->a);                       // $BF:F3F6  STA $145D,Y
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:F3F9  TYX
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1561));                    // $BF:F3FA  INC $1561,X

block_F3FD:
    KIT_BLOCK(0xBFF3FD, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF3FD, 0x12A5))); // $BF:F3FD  LDA $12A5,Y
    kit_and16<kFlagZ>(cpu, 0x0002);                                      // $BF:F400  AND #$0002
    if (kit_branch(cpu, 0xBFF3FD, cpu->flag_z)) goto block_F412;         // $BF:F403  BEQ $F412

    KIT_BLOCK(0xBFF405, kit_cycles(kW16, kW16, {0xB9, 0x49, 0x1A, 0x99, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF405, 0x145D))); // $BF:F405  LDA $145D,Y
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:F408  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:F40B  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x145D), cpu->a);                       // $BF:F40C  STA $145D,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F25), cpu->a);                       // $BF:F40F  STA $0F25,Y

block_F412:
    KIT_BLOCK(0xBFF412, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF412, 0x12A5))); // $BF:F412  LDA $12A5,Y
    kit_and16(cpu, 0x0457);                                              // $BF:F415  AND #$0457
    if (kit_branch(cpu, 0xBFF412, cpu->flag_z)) goto block_F428;         // $BF:F418  BEQ $F428

    KIT_BLOCK(0xBFF41A, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:F41A  LDA $0579
    kit_and16(cpu, 0x1000);                                              // $BF:F41D  AND #$1000
    if (kit_branch(cpu, 0xBFF41A, cpu->flag_z)) goto block_F428;         // $BF:F420  BEQ $F428

    KIT_BLOCK(0xBFF422, kit_cycles(kW16, kW16, {0xB9, 0x99}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF422, 0x14C5)));  // $BF:F422  LDA $14C5,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $BF:F425  STA $0EF1,Y

block_F428:
    KIT_BLOCK(0xBFF428, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB12B, 0xBFF428);                                 // $BF:F428  JSR $B12B

    KIT_BLOCK(0xBFF42B, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFB18C, 0xBFF42B);                                 // $BF:F42B  JSL $BF:B18C

    KIT_BLOCK(0xBFF42F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFF42F);                  // $BF:F42F  JSR $A89A

    KIT_BLOCK(0xBFF432, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_TerrainCollisionB, 0xBFF432);                    // $BF:F432  JSR $FB7F

    KIT_BLOCK(0xBFF435, kit_cycles(kW16, kW16, {0xA6, 0x60}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF435, 0x82)));        // $BF:F435  LDX $82
    KIT_RTS(0xBFF437);                                                   // $BF:F437  RTS
}
