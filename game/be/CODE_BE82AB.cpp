// Mount words command (5 bytes: the command byte, mount word for $13E9,
// mount word for $145D): the sprite the current hero rides (slot offset =
// the word at $0512 + HeroIndex, not tested) gets both words; then X =
// CurrentSpriteSlot, Y = the command's address + 5 and stepping goes on
// (CODE_BE80F6) in the same step. The timer is not touched: the command
// takes no time.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:82AB-$82AC LDX $84 direct page (shortest)
// free bytes: $BE:82BD-$82BE LDX $82 direct page (shortest)
// free bytes: $BE:82BF-$82C4 TYA / CLC / ADC #$0005 / TAY for Y = the command's address + 5, which fills the space up to CODE_BE82C8 (stated)
//
// precision: reconstructed
//
//   $BE:82AB  A6 84        LDX $84
//   $BE:82AD  BD 12 05     LDA $0512,X
//   $BE:82B0  AA           TAX
//   $BE:82B1  B9 01 00     LDA $0001,Y
//   $BE:82B4  9D E9 13     STA $13E9,X
//   $BE:82B7  B9 03 00     LDA $0003,Y
//   $BE:82BA  9D 5D 14     STA $145D,X
//   $BE:82BD  A6 82        LDX $82
//   $BE:82BF  98           TYA
//   $BE:82C0  18           CLC
//   $BE:82C1  69 05 00     ADC #$0005
//   $BE:82C4  A8           TAY
//   $BE:82C5  4C F6 80     JMP $80F6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE82AB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE82AB_M0X0", 0xBE82AB);

    KIT_BLOCK(0xBE82AB, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xAA, 0xB9, 0x9D, 0xB9, 0x9D, 0xA6, 0x98, 0x18, 0x69, 0xA8, 0x4C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE82AB, 0x84))); // $BE:82AB  LDX $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE82AB, 0x0512))); // $BE:82AD  LDA $0512,X
    kit_tax16<kNoFlags>(cpu);                                            // $BE:82B0  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE82AB, 0x0001))); // $BE:82B1  LDA $0001,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $BE:82B4  STA $13E9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE82AB, 0x0003))); // $BE:82B7  LDA $0003,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $BE:82BA  STA $145D,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE82AB, 0x82))); // $BE:82BD  LDX $82
    kit_tya16<kNoFlags>(cpu);                                            // $BE:82BF  TYA
    kit_clc(cpu);                                                        // $BE:82C0  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0005);                             // $BE:82C1  ADC #$0005
    kit_tay16(cpu);                                                      // $BE:82C4  TAY
    KIT_JMP(lbl::CODE_BE80F6, 0xBE82C5);                                 // $BE:82C5  JMP $80F6
}
