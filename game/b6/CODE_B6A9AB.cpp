// Jellyfish (type $56), the whole behaviour: the hit test first; a hit sets
// up the death (state 2, out of the collision searches, Y speed $0600,
// display word $00F4) and ends in the death animation $016E through
// Anim_Start. Otherwise the X speed eases toward its target (rate index 2),
// and by the state word: 0 eases the Y speed toward its target too, 1 pulls
// it down by $0016 a frame to a sinking speed of at most $0180 ($FE80);
// in both the contact test, the movement, the animation and the wide
// off-screen check follow. State 2 and above (dying) run entry $64 of the
// shared state-routine table, the animation and the narrow off-screen
// check.
//
// Bytes assembled from the routine's instructions. At $B6:A9CD the
// description gives the sum $FFEA + $0EF1,X with carry clear: the order of
// the load and the CLC is ours.
//
// stated at: $B6:A9AB JSL CODE_BFC6C9
// stated at: $B6:A9E1 JSL CODE_BFC6EE
// stated at: $B6:A9E5 JSR Sprite_ApplyVelocity_Map
// stated at: $B6:A9E8 JSL Anim_Advance
// stated at: $B6:A9EC JSL CODE_BDF4EE
//
// precision: instruction
//
//   $B6:A9AB  22 C9 C6 BF  JSL $BF:C6C9
//   $B6:A9AF  B0 4F        BCS $AA00
//   $B6:A9B1  A9 02 00     LDA #$0002
//   $B6:A9B4  22 1B B2 BF  JSL $BF:B21B
//   $B6:A9B8  A6 82        LDX $82
//   $B6:A9BA  BD 29 10     LDA $1029,X
//   $B6:A9BD  D0 09        BNE $A9C8
//   $B6:A9BF  A9 02 00     LDA #$0002
//   $B6:A9C2  22 CD B1 BF  JSL $BF:B1CD
//   $B6:A9C6  80 19        BRA $A9E1
//   $B6:A9C8  3A           DEC A
//   $B6:A9C9  D0 26        BNE $A9F1
//   $B6:A9CB  A6 82        LDX $82
//   $B6:A9CD  A9 EA FF     LDA #$FFEA
//   $B6:A9D0  18           CLC
//   $B6:A9D1  7D F1 0E     ADC $0EF1,X
//   $B6:A9D4  10 08        BPL $A9DE
//   $B6:A9D6  C9 80 FE     CMP #$FE80
//   $B6:A9D9  B0 03        BCS $A9DE
//   $B6:A9DB  A9 80 FE     LDA #$FE80
//   $B6:A9DE  9D F1 0E     STA $0EF1,X
//   $B6:A9E1  22 EE C6 BF  JSL $BF:C6EE
//   $B6:A9E5  20 90 93     JSR $9390
//   $B6:A9E8  22 E1 80 BE  JSL $BE:80E1
//   $B6:A9EC  22 EE F4 BD  JSL $BD:F4EE
//   $B6:A9F0  6B           RTL
//   $B6:A9F1  A9 64 00     LDA #$0064
//   $B6:A9F4  22 75 F1 BF  JSL $BF:F175
//   $B6:A9F8  22 E1 80 BE  JSL $BE:80E1
//   $B6:A9FC  5C 21 F4 BD  JML $BD:F421
//   $B6:AA00  A6 82        LDX $82
//   $B6:AA02  A9 02 00     LDA #$0002
//   $B6:AA05  9D 29 10     STA $1029,X
//   $B6:AA08  9E A1 11     STZ $11A1,X
//   $B6:AA0B  A9 00 06     LDA #$0600
//   $B6:AA0E  9D F1 0E     STA $0EF1,X
//   $B6:AA11  A9 F4 00     LDA #$00F4
//   $B6:AA14  9D 8D 0B     STA $0B8D,X
//   $B6:AA17  A9 6E 01     LDA #$016E
//   $B6:AA1A  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A9AB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A9AB_M0X0", 0xB6A9AB);

    KIT_BLOCK(0xB6A9AB, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6C9, 0xB6A9AB);                                 // $B6:A9AB  JSL $BF:C6C9

    KIT_BLOCK(0xB6A9AF, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6A9AF, cpu->flag_c)) goto block_AA00;         // $B6:A9AF  BCS $AA00

    KIT_BLOCK(0xB6A9B1, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0002);                                              // $B6:A9B1  LDA #$0002
    KIT_JSL(lbl::CODE_BFB21B, 0xB6A9B4);                                 // $B6:A9B4  JSL $BF:B21B

    KIT_BLOCK(0xB6A9B8, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A9B8, 0x82))); // $B6:A9B8  LDX $82
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A9B8, 0x1029))); // $B6:A9BA  LDA $1029,X
    if (kit_branch(cpu, 0xB6A9B8, !cpu->flag_z)) goto block_A9C8;        // $B6:A9BD  BNE $A9C8

    KIT_BLOCK(0xB6A9BF, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0002);                                              // $B6:A9BF  LDA #$0002
    KIT_JSL(lbl::CODE_BFB1CD, 0xB6A9C2);                                 // $B6:A9C2  JSL $BF:B1CD

    KIT_BLOCK(0xB6A9C6, kit_cycles(kW16, kW16, {0x80}));
    goto block_A9E1;                                                     // $B6:A9C6  BRA $A9E1

block_A9C8:
    KIT_BLOCK(0xB6A9C8, kit_cycles(kW16, kW16, {0x3A, 0xD0}));
    kit_dec_a16<kFlagZ>(cpu);                                            // $B6:A9C8  DEC A
    if (kit_branch(cpu, 0xB6A9C8, !cpu->flag_z)) goto block_A9F1;        // $B6:A9C9  BNE $A9F1

    KIT_BLOCK(0xB6A9CB, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x18, 0x7D, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A9CB, 0x82))); // $B6:A9CB  LDX $82
    kit_lda16<kNoFlags>(cpu, 0xFFEA);                                    // $B6:A9CD  LDA #$FFEA
    kit_clc(cpu);                                                        // $B6:A9D0  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A9CB, 0x0EF1)));  // $B6:A9D1  ADC $0EF1,X
    if (kit_branch(cpu, 0xB6A9CB, !cpu->flag_n)) goto block_A9DE;        // $B6:A9D4  BPL $A9DE

    KIT_BLOCK(0xB6A9D6, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0xFE80);                                              // $B6:A9D6  CMP #$FE80
    if (kit_branch(cpu, 0xB6A9D6, cpu->flag_c)) goto block_A9DE;         // $B6:A9D9  BCS $A9DE

    KIT_BLOCK(0xB6A9DB, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xFE80);                                              // $B6:A9DB  LDA #$FE80

block_A9DE:
    KIT_BLOCK(0xB6A9DE, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:A9DE  STA $0EF1,X

block_A9E1:
    KIT_BLOCK(0xB6A9E1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6EE, 0xB6A9E1);                                 // $B6:A9E1  JSL $BF:C6EE

    KIT_BLOCK(0xB6A9E5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity_Map, 0xB6A9E5);                    // $B6:A9E5  JSR $9390

    KIT_BLOCK(0xB6A9E8, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6A9E8);                                // $B6:A9E8  JSL $BE:80E1

    KIT_BLOCK(0xB6A9EC, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4EE, 0xB6A9EC);                                 // $B6:A9EC  JSL $BD:F4EE

    KIT_BLOCK(0xB6A9F0, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6A9F0);                                                   // $B6:A9F0  RTL

block_A9F1:
    KIT_BLOCK(0xB6A9F1, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0064);                                              // $B6:A9F1  LDA #$0064
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0xB6A9F4);                 // $B6:A9F4  JSL $BF:F175

    KIT_BLOCK(0xB6A9F8, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6A9F8);                                // $B6:A9F8  JSL $BE:80E1

    KIT_BLOCK(0xB6A9FC, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF421, 0xB6A9FC);                                 // $B6:A9FC  JML $BD:F421

block_AA00:
    KIT_BLOCK(0xB6AA00, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x9E, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x5C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6AA00, 0x82))); // $B6:AA00  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $B6:AA02  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:AA05  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $B6:AA08  STZ $11A1,X
    kit_lda16<kNoFlags>(cpu, 0x0600);                                    // $B6:AA0B  LDA #$0600
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:AA0E  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x00F4);                                    // $B6:AA11  LDA #$00F4
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $B6:AA14  STA $0B8D,X
    kit_lda16(cpu, 0x016E);                                              // $B6:AA17  LDA #$016E
    KIT_JML(lbl::Anim_Start, 0xB6AA1A);                                  // $B6:AA1A  JML $BE:80AF
}
