// Every later frame of the hop-sequence state. The acceleration $14C5 is
// added to the y speed (a sum with bit 15 set below $F800 becomes $F800),
// the collision flags age and terrain collision B moves the sprite. Then:
// a wall (bit 1 of $12A5) negates $145D into $145D, the target x speed and
// the x speed; else on the ground (bit 0) the ground counter $13E9 counts
// down, and once it goes negative the sprite takes off with the record at
// $1491 (data bank $BF: launch y speed, ground count, acceleration, and its
// animation, started unless it is $E9 and already playing), and $1491 moves
// to the next record, or back to the list's first ($1375) when the next one
// starts with a zero word. Records are not checked: a list without an end
// marker reads on through bank $BF.
//
// Bytes reconstructed from the routine's steps; its block addresses and
// call sites fix their length.
//
// free bytes: $BF:F463 $BF:F47F $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:F463 block
// stated at: $BF:F46E block
// stated at: $BF:F473 block
// stated at: $BF:F476 block
// stated at: $BF:F479 JSR Sprite_CycleCollisionFlags
// stated at: $BF:F47C block
// stated at: $BF:F47C JSR Sprite_TerrainCollisionB
// stated at: $BF:F47F block
// stated at: $BF:F48A block
// stated at: $BF:F490 block
// stated at: $BF:F490 RTS
// stated at: $BF:F491 block
// stated at: $BF:F4A1 RTS
// stated at: $BF:F4A2 block
// stated at: $BF:F4A7 RTS
// stated at: $BF:F4A8 block
// stated at: $BF:F4A9 PLB
// stated at: $BF:F4C8 block
// stated at: $BF:F4CD block
// stated at: $BF:F4CF JSL Anim_Start
// stated at: $BF:F4D3 block
// stated at: $BF:F4D4 block
// stated at: $BF:F4D7 block
// stated at: $BF:F4E4 block
// stated at: $BF:F4E8 block
// stated at: $BF:F4EC RTS
//
// precision: reconstructed
//
//   $BF:F463  A6 82        LDX $82
//   $BF:F465  BD C5 14     LDA $14C5,X
//   $BF:F468  18           CLC
//   $BF:F469  7D F1 0E     ADC $0EF1,X
//   $BF:F46C  10 08        BPL $F476
//   $BF:F46E  C9 00 F8     CMP #$F800
//   $BF:F471  B0 03        BCS $F476
//   $BF:F473  A9 00 F8     LDA #$F800
//   $BF:F476  9D F1 0E     STA $0EF1,X
//   $BF:F479  20 9A A8     JSR $A89A
//   $BF:F47C  20 7F FB     JSR $FB7F
//   $BF:F47F  A6 82        LDX $82
//   $BF:F481  BD A5 12     LDA $12A5,X
//   $BF:F484  A8           TAY
//   $BF:F485  29 02 00     AND #$0002
//   $BF:F488  D0 07        BNE $F491
//   $BF:F48A  98           TYA
//   $BF:F48B  29 01 00     AND #$0001
//   $BF:F48E  D0 12        BNE $F4A2
//   $BF:F490  60           RTS
//   $BF:F491  BD 5D 14     LDA $145D,X
//   $BF:F494  49 FF FF     EOR #$FFFF
//   $BF:F497  1A           INC A
//   $BF:F498  9D 5D 14     STA $145D,X
//   $BF:F49B  9D 25 0F     STA $0F25,X
//   $BF:F49E  9D 89 0E     STA $0E89,X
//   $BF:F4A1  60           RTS
//   $BF:F4A2  DE E9 13     DEC $13E9,X
//   $BF:F4A5  30 01        BMI $F4A8
//   $BF:F4A7  60           RTS
//   $BF:F4A8  4B           PHK
//   $BF:F4A9  AB           PLB
//   $BF:F4AA  BD 91 14     LDA $1491,X
//   $BF:F4AD  A8           TAY
//   $BF:F4AE  B9 00 00     LDA $0000,Y
//   $BF:F4B1  9D F1 0E     STA $0EF1,X
//   $BF:F4B4  B9 02 00     LDA $0002,Y
//   $BF:F4B7  9D E9 13     STA $13E9,X
//   $BF:F4BA  B9 04 00     LDA $0004,Y
//   $BF:F4BD  9D C5 14     STA $14C5,X
//   $BF:F4C0  B9 06 00     LDA $0006,Y
//   $BF:F4C3  DD D1 10     CMP $10D1,X
//   $BF:F4C6  D0 05        BNE $F4CD
//   $BF:F4C8  C9 E9 00     CMP #$00E9
//   $BF:F4CB  F0 0A        BEQ $F4D7
//   $BF:F4CD  5A           PHY
//   $BF:F4CE  DA           PHX
//   $BF:F4CF  22 AF 80 BE  JSL $BE:80AF
//   $BF:F4D3  4B           PHK
//   $BF:F4D4  AB           PLB  // block
//   $BF:F4D5  FA           PLX
//   $BF:F4D6  7A           PLY
//   $BF:F4D7  C8           INY
//   $BF:F4D8  C8           INY
//   $BF:F4D9  C8           INY
//   $BF:F4DA  C8           INY
//   $BF:F4DB  C8           INY
//   $BF:F4DC  C8           INY
//   $BF:F4DD  C8           INY
//   $BF:F4DE  C8           INY
//   $BF:F4DF  B9 00 00     LDA $0000,Y
//   $BF:F4E2  D0 04        BNE $F4E8
//   $BF:F4E4  BD 75 13     LDA $1375,X
//   $BF:F4E7  A8           TAY
//   $BF:F4E8  98           TYA
//   $BF:F4E9  9D 91 14     STA $1491,X
//   $BF:F4EC  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF463_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF463_M0X0", 0xBFF463);

    KIT_BLOCK(0xBFF463, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x18, 0x7D, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF463, 0x82))); // $BF:F463  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF463, 0x14C5))); // $BF:F465  LDA $14C5,X
    kit_clc(cpu);                                                        // $BF:F468  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF463, 0x0EF1)));  // $BF:F469  ADC $0EF1,X
    if (kit_branch(cpu, 0xBFF463, !cpu->flag_n)) goto block_F476;        // $BF:F46C  BPL $F476

    KIT_BLOCK(0xBFF46E, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0xF800);                                              // $BF:F46E  CMP #$F800
    if (kit_branch(cpu, 0xBFF46E, cpu->flag_c)) goto block_F476;         // $BF:F471  BCS $F476

    KIT_BLOCK(0xBFF473, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xF800);                                              // $BF:F473  LDA #$F800

block_F476:
    KIT_BLOCK(0xBFF476, kit_cycles(kW16, kW16, {0x9D, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:F476  STA $0EF1,X
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFF479);                  // $BF:F479  JSR $A89A

    KIT_BLOCK(0xBFF47C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_TerrainCollisionB, 0xBFF47C);                    // $BF:F47C  JSR $FB7F

    KIT_BLOCK(0xBFF47F, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xA8, 0x29, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF47F, 0x82))); // $BF:F47F  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF47F, 0x12A5))); // $BF:F481  LDA $12A5,X
    kit_tay16<kNoFlags>(cpu);                                            // $BF:F484  TAY
    kit_and16<kFlagZ>(cpu, 0x0002);                                      // $BF:F485  AND #$0002
    if (kit_branch(cpu, 0xBFF47F, !cpu->flag_z)) goto block_F491;        // $BF:F488  BNE $F491

    KIT_BLOCK(0xBFF48A, kit_cycles(kW16, kW16, {0x98, 0x29, 0xD0}));
    kit_tya16<kNoFlags>(cpu);                                            // $BF:F48A  TYA
    kit_and16(cpu, 0x0001);                                              // $BF:F48B  AND #$0001
    if (kit_branch(cpu, 0xBFF48A, !cpu->flag_z)) goto block_F4A2;        // $BF:F48E  BNE $F4A2

    KIT_BLOCK(0xBFF490, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFF490);                                                   // $BF:F490  RTS

block_F491:
    KIT_BLOCK(0xBFF491, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x1A, 0x9D, 0x9D, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF491, 0x145D))); // $BF:F491  LDA $145D,X
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:F494  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:F497  INC A
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $BF:F498  STA $145D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:F49B  STA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:F49E  STA $0E89,X
    KIT_RTS(0xBFF4A1);                                                   // $BF:F4A1  RTS

block_F4A2:
    KIT_BLOCK(0xBFF4A2, kit_cycles(kW16, kW16, {0xDE, 0x30}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x13E9));                              // $BF:F4A2  DEC $13E9,X
    if (kit_branch(cpu, 0xBFF4A2, cpu->flag_n)) goto block_F4A8;         // $BF:F4A5  BMI $F4A8

    KIT_BLOCK(0xBFF4A7, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFF4A7);                                                   // $BF:F4A7  RTS

block_F4A8:
    KIT_BLOCK(0xBFF4A8, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xBD, 0xA8, 0xB9, 0x9D, 0xB9, 0x9D, 0xB9, 0x9D, 0xB9, 0xDD, 0xD0}));
    kit_phk(cpu);                                                        // $BF:F4A8  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BF:F4A9  PLB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF4A8, 0x1491))); // $BF:F4AA  LDA $1491,X
    kit_tay16<kNoFlags>(cpu);                                            // $BF:F4AD  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF4A8, 0x0000))); // $BF:F4AE  LDA $0000,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:F4B1  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF4A8, 0x0002))); // $BF:F4B4  LDA $0002,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $BF:F4B7  STA $13E9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF4A8, 0x0004))); // $BF:F4BA  LDA $0004,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $BF:F4BD  STA $14C5,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF4A8, 0x0006))); // $BF:F4C0  LDA $0006,Y
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF4A8, 0x10D1)));  // $BF:F4C3  CMP $10D1,X
    if (kit_branch(cpu, 0xBFF4A8, !cpu->flag_z)) goto block_F4CD;        // $BF:F4C6  BNE $F4CD

    KIT_BLOCK(0xBFF4C8, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x00E9);                                              // $BF:F4C8  CMP #$00E9
    if (kit_branch(cpu, 0xBFF4C8, cpu->flag_z)) goto block_F4D7;         // $BF:F4CB  BEQ $F4D7

block_F4CD:
    KIT_BLOCK(0xBFF4CD, kit_cycles(kW16, kW16, {0x5A, 0xDA, 0x22}));
    kit_phy16(cpu);                                                      // $BF:F4CD  PHY
    kit_phx16(cpu);                                                      // $BF:F4CE  PHX
    KIT_JSL(lbl::Anim_Start, 0xBFF4CF);                                  // $BF:F4CF  JSL $BE:80AF

    KIT_BLOCK(0xBFF4D3, kit_cycles(kW16, kW16, {0x4B}));
    kit_phk(cpu);                                                        // $BF:F4D3  PHK

    KIT_BLOCK(0xBFF4D4, kit_cycles(kW16, kW16, {0xAB, 0xFA, 0x7A}));
    kit_plb<kNoFlags>(cpu);                                              // $BF:F4D4  PLB
    kit_plx16<kNoFlags>(cpu);                                            // $BF:F4D5  PLX
    kit_ply16<kNoFlags>(cpu);                                            // $BF:F4D6  PLY

block_F4D7:
    KIT_BLOCK(0xBFF4D7, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xC8, 0xC8, 0xC8, 0xC8, 0xC8, 0xC8, 0xB9, 0xD0}));
    kit_iny16<kNoFlags>(cpu);                                            // $BF:F4D7  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BF:F4D8  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BF:F4D9  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BF:F4DA  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BF:F4DB  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BF:F4DC  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BF:F4DD  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BF:F4DE  INY
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF4D7, 0x0000))); // $BF:F4DF  LDA $0000,Y
    if (kit_branch(cpu, 0xBFF4D7, !cpu->flag_z)) goto block_F4E8;        // $BF:F4E2  BNE $F4E8

    KIT_BLOCK(0xBFF4E4, kit_cycles(kW16, kW16, {0xBD, 0xA8}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF4E4, 0x1375))); // $BF:F4E4  LDA $1375,X
    kit_tay16<kNoFlags>(cpu);                                            // $BF:F4E7  TAY

block_F4E8:
    KIT_BLOCK(0xBFF4E8, kit_cycles(kW16, kW16, {0x98, 0x9D, 0x60}));
    kit_tya16(cpu);                                                      // $BF:F4E8  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $BF:F4E9  STA $1491,X
    KIT_RTS(0xBFF4EC);                                                   // $BF:F4EC  RTS
}
