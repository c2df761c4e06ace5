// Linked words command (5 bytes: the command byte, word for $13E9, word for
// $145D), the counterpart of CODE_BE82AB: the sprite linked to the current
// hero (slot offset = the hero's $16F5 + HeroIndex, not tested) gets both
// words; then X = CurrentSpriteSlot, A = Y = the command's address + 5 and
// stepping goes on (CODE_BE80F6) in the same tick.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:8391-$83AD the bytes of CODE_BE82AB with $16F5 in place of $0512, filling the space up to CODE_BE83AE (stated)
// free bytes: $BE:83A3-$83A4 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $BE:8391  A6 84        LDX $84
//   $BE:8393  BD F5 16     LDA $16F5,X
//   $BE:8396  AA           TAX
//   $BE:8397  B9 01 00     LDA $0001,Y
//   $BE:839A  9D E9 13     STA $13E9,X
//   $BE:839D  B9 03 00     LDA $0003,Y
//   $BE:83A0  9D 5D 14     STA $145D,X
//   $BE:83A3  A6 82        LDX $82
//   $BE:83A5  98           TYA
//   $BE:83A6  18           CLC
//   $BE:83A7  69 05 00     ADC #$0005
//   $BE:83AA  A8           TAY
//   $BE:83AB  4C F6 80     JMP $80F6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE8391_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE8391_M0X0", 0xBE8391);

    KIT_BLOCK(0xBE8391, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xAA, 0xB9, 0x9D, 0xB9, 0x9D, 0xA6, 0x98, 0x18, 0x69, 0xA8, 0x4C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8391, 0x84))); // $BE:8391  LDX $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8391, 0x16F5))); // $BE:8393  LDA $16F5,X
    kit_tax16<kNoFlags>(cpu);                                            // $BE:8396  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE8391, 0x0001))); // $BE:8397  LDA $0001,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $BE:839A  STA $13E9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE8391, 0x0003))); // $BE:839D  LDA $0003,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $BE:83A0  STA $145D,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8391, 0x82))); // $BE:83A3  LDX $82
    kit_tya16<kNoFlags>(cpu);                                            // $BE:83A5  TYA
    kit_clc(cpu);                                                        // $BE:83A6  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0005);                             // $BE:83A7  ADC #$0005
    kit_tay16(cpu);                                                      // $BE:83AA  TAY
    KIT_JMP(lbl::CODE_BE80F6, 0xBE83AB);                                 // $BE:83AB  JMP $80F6
}
