// Link-word command (5 bytes: the command byte, word for $13E9, word for
// $145D): X = CurrentSpriteSlot; when its link word $1375,X is not 0, the
// sprite at that slot offset gets both words; then X = CurrentSpriteSlot, A
// = Y = the command's address + 5 and stepping goes on (CODE_BE80F6) in the
// same tick.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:83AE-$83AF LDX $82 direct page (shortest)
// free bytes: $BE:83B3-$83B4 BEQ over the writes for "0: go to step 3" (shortest)
// free bytes: $BE:83C2-$83CC the continuation of CODE_BE82AB (stated)
// free bytes: $BE:83C2-$83C3 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $BE:83AE  A6 82        LDX $82
//   $BE:83B0  BD 75 13     LDA $1375,X
//   $BE:83B3  F0 0D        BEQ $83C2
//   $BE:83B5  AA           TAX
//   $BE:83B6  B9 01 00     LDA $0001,Y
//   $BE:83B9  9D E9 13     STA $13E9,X
//   $BE:83BC  B9 03 00     LDA $0003,Y
//   $BE:83BF  9D 5D 14     STA $145D,X
//   $BE:83C2  A6 82        LDX $82
//   $BE:83C4  98           TYA
//   $BE:83C5  18           CLC
//   $BE:83C6  69 05 00     ADC #$0005
//   $BE:83C9  A8           TAY
//   $BE:83CA  4C F6 80     JMP $80F6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE83AE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE83AE_M0X0", 0xBE83AE);

    KIT_BLOCK(0xBE83AE, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE83AE, 0x82))); // $BE:83AE  LDX $82
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE83AE, 0x1375))); // $BE:83B0  LDA $1375,X
    if (kit_branch(cpu, 0xBE83AE, cpu->flag_z)) goto block_83C2;         // $BE:83B3  BEQ $83C2

    KIT_BLOCK(0xBE83B5, kit_cycles(kW16, kW16, {0xAA, 0xB9, 0x9D, 0xB9, 0x9D}));
    kit_tax16<kNoFlags>(cpu);                                            // $BE:83B5  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE83B5, 0x0001))); // $BE:83B6  LDA $0001,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $BE:83B9  STA $13E9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE83B5, 0x0003))); // $BE:83BC  LDA $0003,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $BE:83BF  STA $145D,X

block_83C2:
    KIT_BLOCK(0xBE83C2, kit_cycles(kW16, kW16, {0xA6, 0x98, 0x18, 0x69, 0xA8, 0x4C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE83C2, 0x82))); // $BE:83C2  LDX $82
    kit_tya16<kNoFlags>(cpu);                                            // $BE:83C4  TYA
    kit_clc(cpu);                                                        // $BE:83C5  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0005);                             // $BE:83C6  ADC #$0005
    kit_tay16(cpu);                                                      // $BE:83C9  TAY
    KIT_JMP(lbl::CODE_BE80F6, 0xBE83CA);                                 // $BE:83CA  JMP $80F6
}
