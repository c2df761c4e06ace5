// Airborne frame of the walk-and-hop state. Not rising (y speed - 1 has bit
// 15 set) with a distance to the surface $1631 of 0 is the landing: the
// sub-state drops to 1, the timer's high byte $13EA is reloaded from its
// low byte $13E9 (an 8-bit copy), and a target x speed of 0 negates the
// walking speed $145D into $145D and the target. Every frame ends with the
// motion tail.
//
// Bytes reconstructed from the routine's steps; its block addresses and
// call sites fix their length.
//
// free bytes: $BF:F3EB BRA, not JMP (shortest)
// stated at: $BF:F3B2 block
// stated at: $BF:F3B8 block
// stated at: $BF:F3BD block
// stated at: $BF:F3D0 block
// stated at: $BF:F3D0 JSR CODE_BFB142
// stated at: $BF:F3D3 JSL CODE_BFB18C
// stated at: $BF:F3D7 JSR Sprite_CycleCollisionFlags
// stated at: $BF:F3DA JSR Sprite_TerrainCollisionB
// stated at: $BF:F3DD RTS
// stated at: $BF:F3DE block
//
// precision: reconstructed
//
//   $BF:F3B2  B9 F1 0E     LDA $0EF1,Y
//   $BF:F3B5  3A           DEC A
//   $BF:F3B6  10 18        BPL $F3D0
//   $BF:F3B8  B9 31 16     LDA $1631,Y
//   $BF:F3BB  D0 13        BNE $F3D0
//   $BF:F3BD  BB           TYX
//   $BF:F3BE  DE 61 15     DEC $1561,X
//   $BF:F3C1  E2 20        SEP #$20
//   $BF:F3C3  B9 E9 13     LDA $13E9,Y
//   $BF:F3C6  99 EA 13     STA $13EA,Y
//   $BF:F3C9  C2 20        REP #$20
//   $BF:F3CB  B9 25 0F     LDA $0F25,Y
//   $BF:F3CE  F0 0E        BEQ $F3DE
//   $BF:F3D0  20 42 B1     JSR $B142
//   $BF:F3D3  22 8C B1 BF  JSL $BF:B18C
//   $BF:F3D7  20 9A A8     JSR $A89A
//   $BF:F3DA  20 7F FB     JSR $FB7F
//   $BF:F3DD  60           RTS
//   $BF:F3DE  B9 5D 14     LDA $145D,Y
//   $BF:F3E1  49 FF FF     EOR #$FFFF
//   $BF:F3E4  1A           INC A
//   $BF:F3E5  99 5D 14     STA $145D,Y
//   $BF:F3E8  99 25 0F     STA $0F25,Y
//   $BF:F3EB  80 E3        BRA $F3D0
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF3B2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF3B2_M0X0", 0xBFF3B2);

    KIT_BLOCK(0xBFF3B2, kit_cycles(kW16, kW16, {0xB9, 0x3A, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF3B2, 0x0EF1))); // $BF:F3B2  LDA $0EF1,Y
    kit_dec_a16(cpu);                                                    // $BF:F3B5  DEC A
    if (kit_branch(cpu, 0xBFF3B2, !cpu->flag_n)) goto block_F3D0;        // $BF:F3B6  BPL $F3D0

    KIT_BLOCK(0xBFF3B8, kit_cycles(kW16, kW16, {0xB9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF3B8, 0x1631)));  // $BF:F3B8  LDA $1631,Y
    if (kit_branch(cpu, 0xBFF3B8, !cpu->flag_z)) goto block_F3D0;        // $BF:F3BB  BNE $F3D0

    KIT_BLOCK(0xBFF3BD, kit_cycles(kW16, kW16, {0xBB, 0xDE, 0xE2}) + kit_cycles(kW8, kW16, {0xB9, 0x99, 0xC2}) + kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:F3BD  TYX
    kit_dec16(cpu, kit_abs_x(cpu, 0x1561));                              // $BF:F3BE  DEC $1561,X
    kit_sep(cpu, 0x20);                                                  // $BF:F3C1  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs_y_rd(cpu, 0xBFF3BD, 0x13E9)));    // $BF:F3C3  LDA $13E9,Y
    kit_wr8(cpu, kit_abs_y(cpu, 0x13EA), cpu->a);                        // $BF:F3C6  STA $13EA,Y
    kit_rep(cpu, 0x20);                                                  // $BF:F3C9  REP #$20
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF3BD, 0x0F25)));  // $BF:F3CB  LDA $0F25,Y
    if (kit_branch(cpu, 0xBFF3BD, cpu->flag_z)) goto block_F3DE;         // $BF:F3CE  BEQ $F3DE

block_F3D0:
    KIT_BLOCK(0xBFF3D0, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB142, 0xBFF3D0);                                 // $BF:F3D0  JSR $B142

    KIT_BLOCK(0xBFF3D3, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFB18C, 0xBFF3D3);                                 // $BF:F3D3  JSL $BF:B18C

    KIT_BLOCK(0xBFF3D7, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFF3D7);                  // $BF:F3D7  JSR $A89A

    KIT_BLOCK(0xBFF3DA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_TerrainCollisionB, 0xBFF3DA);                    // $BF:F3DA  JSR $FB7F

    KIT_BLOCK(0xBFF3DD, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFF3DD);                                                   // $BF:F3DD  RTS

block_F3DE:
    KIT_BLOCK(0xBFF3DE, kit_cycles(kW16, kW16, {0xB9, 0x49, 0x1A, 0x99, 0x99, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF3DE, 0x145D))); // $BF:F3DE  LDA $145D,Y
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:F3E1  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:F3E4  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x145D), cpu->a);                       // $BF:F3E5  STA $145D,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F25), cpu->a);                       // $BF:F3E8  STA $0F25,Y
    goto block_F3D0;                                                     // $BF:F3EB  BRA $F3D0
}
