// Every later frame of the hop-and-turn state. Not rising (y speed - 1 has
// bit 15 set: a y speed of 0 or $8001-$FFFF) and on the ground (bit 0 of
// $12A5): $145D is negated and becomes the x speed and target x speed, the
// y speed becomes the hop speed $1375, and animation $EC starts (Y and X
// saved around Anim_Start, then PHK/PLB: the data bank is $BF after a hop).
// Every frame ends with the motion tail: the light gravity, the x-speed
// approach, the ageing of the collision flags and terrain collision B.
//
// Bytes reconstructed from the routine's steps; its block addresses and
// call sites fix their length.
//
// free bytes: none
// stated at: $BF:F313 block
// stated at: $BF:F319 block
// stated at: $BF:F321 block
// stated at: $BF:F33D JSL Anim_Start
// stated at: $BF:F341 block
// stated at: $BF:F344 PLB
// stated at: $BF:F345 block
// stated at: $BF:F345 JSR CODE_BFB142
// stated at: $BF:F348 JSL CODE_BFB18C
// stated at: $BF:F34C JSR Sprite_CycleCollisionFlags
// stated at: $BF:F34F JSR Sprite_TerrainCollisionB
// stated at: $BF:F352 RTS
//
// precision: reconstructed
//
//   $BF:F313  B9 F1 0E     LDA $0EF1,Y
//   $BF:F316  3A           DEC A
//   $BF:F317  10 2C        BPL $F345
//   $BF:F319  B9 A5 12     LDA $12A5,Y
//   $BF:F31C  29 01 00     AND #$0001
//   $BF:F31F  F0 24        BEQ $F345
//   $BF:F321  B9 5D 14     LDA $145D,Y
//   $BF:F324  49 FF FF     EOR #$FFFF
//   $BF:F327  1A           INC A
//   $BF:F328  99 5D 14     STA $145D,Y
//   $BF:F32B  99 25 0F     STA $0F25,Y
//   $BF:F32E  99 89 0E     STA $0E89,Y
//   $BF:F331  B9 75 13     LDA $1375,Y
//   $BF:F334  99 F1 0E     STA $0EF1,Y
//   $BF:F337  BB           TYX
//   $BF:F338  5A           PHY
//   $BF:F339  DA           PHX
//   $BF:F33A  A9 EC 00     LDA #$00EC
//   $BF:F33D  22 AF 80 BE  JSL $BE:80AF
//   $BF:F341  7A           PLY
//   $BF:F342  FA           PLX
//   $BF:F343  4B           PHK
//   $BF:F344  AB           PLB
//   $BF:F345  20 42 B1     JSR $B142
//   $BF:F348  22 8C B1 BF  JSL $BF:B18C
//   $BF:F34C  20 9A A8     JSR $A89A
//   $BF:F34F  20 7F FB     JSR $FB7F
//   $BF:F352  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF313_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF313_M0X0", 0xBFF313);

    KIT_BLOCK(0xBFF313, kit_cycles(kW16, kW16, {0xB9, 0x3A, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF313, 0x0EF1))); // $BF:F313  LDA $0EF1,Y
    kit_dec_a16(cpu);                                                    // $BF:F316  DEC A
    if (kit_branch(cpu, 0xBFF313, !cpu->flag_n)) goto block_F345;        // $BF:F317  BPL $F345

    KIT_BLOCK(0xBFF319, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF319, 0x12A5))); // $BF:F319  LDA $12A5,Y
    kit_and16(cpu, 0x0001);                                              // $BF:F31C  AND #$0001
    if (kit_branch(cpu, 0xBFF319, cpu->flag_z)) goto block_F345;         // $BF:F31F  BEQ $F345

    KIT_BLOCK(0xBFF321, kit_cycles(kW16, kW16, {0xB9, 0x49, 0x1A, 0x99, 0x99, 0x99, 0xB9, 0x99, 0xBB, 0x5A, 0xDA, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF321, 0x145D))); // $BF:F321  LDA $145D,Y
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:F324  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:F327  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x145D), cpu->a);                       // $BF:F328  STA $145D,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F25), cpu->a);                       // $BF:F32B  STA $0F25,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $BF:F32E  STA $0E89,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF321, 0x1375))); // $BF:F331  LDA $1375,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $BF:F334  STA $0EF1,Y
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:F337  TYX
    kit_phy16(cpu);                                                      // $BF:F338  PHY
    kit_phx16(cpu);                                                      // $BF:F339  PHX
    kit_lda16(cpu, 0x00EC);                                              // $BF:F33A  LDA #$00EC
    KIT_JSL(lbl::Anim_Start, 0xBFF33D);                                  // $BF:F33D  JSL $BE:80AF

    KIT_BLOCK(0xBFF341, kit_cycles(kW16, kW16, {0x7A, 0xFA, 0x4B, 0xAB}));
    kit_ply16<kNoFlags>(cpu);                                            // $BF:F341  PLY
    kit_plx16<kNoFlags>(cpu);                                            // $BF:F342  PLX
    kit_phk(cpu);                                                        // $BF:F343  PHK
    kit_plb(cpu);                                                        // $BF:F344  PLB

block_F345:
    KIT_BLOCK(0xBFF345, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB142, 0xBFF345);                                 // $BF:F345  JSR $B142

    KIT_BLOCK(0xBFF348, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFB18C, 0xBFF348);                                 // $BF:F348  JSL $BF:B18C

    KIT_BLOCK(0xBFF34C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFF34C);                  // $BF:F34C  JSR $A89A

    KIT_BLOCK(0xBFF34F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_TerrainCollisionB, 0xBFF34F);                    // $BF:F34F  JSR $FB7F

    KIT_BLOCK(0xBFF352, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFF352);                                                   // $BF:F352  RTS
}
