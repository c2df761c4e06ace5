// Animal-buddy token floating state: the hitbox and the contact test with the active hero (mask
// $0041); on contact it continues in the collection CODE_B683D2 and nothing else runs. Otherwise
// the animation tick, and on frames whose counter's low four bits are 0 an effect sprite (init
// script $B5:8C5F in the slots $1E-$32) moved by two random offsets ((random AND $1F) - 8, from -8
// to +23); then the off-screen check. RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:83D2) fixes their length.
// free bytes: $B6:8395-$8396 LDA $28 direct page (shortest)
// free bytes: $B6:8397-$8399 AND #$000F for the step's bit test (mnemonic)
// free bytes: $B6:83A5-$83A6 LDY $86 direct page (shortest)
// free bytes: $B6:83A7-$83A8 LDX $82 direct page (shortest)
// free bytes: $B6:83AD-$83AF AND #$001F for the step's bit test (mnemonic)
// free bytes: $B6:83BF-$83C1 AND #$001F for the step's bit test (mnemonic)
// stated at: $B6:83D1 RTL
//
// precision: reconstructed
//
//   $B6:8384  22 D5 A4 BB  JSL $BB:A4D5
//   $B6:8388  A9 41 00     LDA #$0041
//   $B6:838B  22 74 A5 BB  JSL $BB:A574
//   $B6:838F  B0 41        BCS $83D2
//   $B6:8391  22 E1 80 BE  JSL $BE:80E1
//   $B6:8395  A5 28        LDA $28
//   $B6:8397  29 0F 00     AND #$000F
//   $B6:839A  D0 31        BNE $83CD
//   $B6:839C  A0 5F 8C     LDY #$8C5F
//   $B6:839F  22 1C 80 B5  JSL $B5:801C
//   $B6:83A3  B0 28        BCS $83CD
//   $B6:83A5  A4 86        LDY $86
//   $B6:83A7  A6 82        LDX $82
//   $B6:83A9  22 4D FA BF  JSL $BF:FA4D
//   $B6:83AD  29 1F 00     AND #$001F
//   $B6:83B0  38           SEC
//   $B6:83B1  E9 08 00     SBC #$0008
//   $B6:83B4  18           CLC
//   $B6:83B5  79 19 0B     ADC $0B19,Y
//   $B6:83B8  99 19 0B     STA $0B19,Y
//   $B6:83BB  22 4D FA BF  JSL $BF:FA4D
//   $B6:83BF  29 1F 00     AND #$001F
//   $B6:83C2  38           SEC
//   $B6:83C3  E9 08 00     SBC #$0008
//   $B6:83C6  18           CLC
//   $B6:83C7  79 C1 0B     ADC $0BC1,Y
//   $B6:83CA  99 C1 0B     STA $0BC1,Y
//   $B6:83CD  22 DF F4 BD  JSL $BD:F4DF
//   $B6:83D1  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B68384_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B68384_M0X0", 0xB68384);

    KIT_BLOCK(0xB68384, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xB68384);                        // $B6:8384  JSL $BB:A4D5

    KIT_BLOCK(0xB68388, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0041);                                              // $B6:8388  LDA #$0041
    KIT_JSL(lbl::CODE_BBA574, 0xB6838B);                                 // $B6:838B  JSL $BB:A574

    KIT_BLOCK(0xB6838F, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6838F, cpu->flag_c)) KIT_JMP(lbl::CODE_B683D2, 0xB6838F); // $B6:838F  BCS $83D2

    KIT_BLOCK(0xB68391, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB68391);                                // $B6:8391  JSL $BE:80E1

    KIT_BLOCK(0xB68395, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB68395, 0x28))); // $B6:8395  LDA $28
    kit_and16(cpu, 0x000F);                                              // $B6:8397  AND #$000F
    if (kit_branch(cpu, 0xB68395, !cpu->flag_z)) goto block_83CD;        // $B6:839A  BNE $83CD

    KIT_BLOCK(0xB6839C, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8C5F);                                              // $B6:839C  LDY #$8C5F
    KIT_JSL(lbl::CODE_B5801C, 0xB6839F);                                 // $B6:839F  JSL $B5:801C

    KIT_BLOCK(0xB683A3, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB683A3, cpu->flag_c)) goto block_83CD;         // $B6:83A3  BCS $83CD

    KIT_BLOCK(0xB683A5, kit_cycles(kW16, kW16, {0xA4, 0xA6, 0x22}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB683A5, 0x86))); // $B6:83A5  LDY $86
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB683A5, 0x82)));        // $B6:83A7  LDX $82
    KIT_JSL(lbl::CODE_BFFA4D, 0xB683A9);                                 // $B6:83A9  JSL $BF:FA4D

    KIT_BLOCK(0xB683AD, kit_cycles(kW16, kW16, {0x29, 0x38, 0xE9, 0x18, 0x79, 0x99, 0x22}));
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:83AD  AND #$001F
    kit_sec(cpu);                                                        // $B6:83B0  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0008);                                    // $B6:83B1  SBC #$0008
    kit_clc(cpu);                                                        // $B6:83B4  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB683AD, 0x0B19)));  // $B6:83B5  ADC $0B19,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $B6:83B8  STA $0B19,Y
    KIT_JSL(lbl::CODE_BFFA4D, 0xB683BB);                                 // $B6:83BB  JSL $BF:FA4D

    KIT_BLOCK(0xB683BF, kit_cycles(kW16, kW16, {0x29, 0x38, 0xE9, 0x18, 0x79, 0x99}));
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:83BF  AND #$001F
    kit_sec(cpu);                                                        // $B6:83C2  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0008);                                    // $B6:83C3  SBC #$0008
    kit_clc(cpu);                                                        // $B6:83C6  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB683BF, 0x0BC1)));  // $B6:83C7  ADC $0BC1,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $B6:83CA  STA $0BC1,Y

block_83CD:
    KIT_BLOCK(0xB683CD, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4DF, 0xB683CD);                                 // $B6:83CD  JSL $BD:F4DF

    KIT_BLOCK(0xB683D1, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB683D1);                                                   // $B6:83D1  RTL
}
