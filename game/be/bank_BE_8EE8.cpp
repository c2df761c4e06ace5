// Release: the hero's state 0; with a carried sprite ($16F5 + HeroIndex) Y =
// its slot and $1595,Y = $10; then X = HeroIndex and $16F5,X, $16E5,X
// cleared. Long return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:8EEB-$8EEC LDY $84 direct page (shortest)
// free bytes: $BE:8EF9-$8EFA LDX $84 direct page (shortest)
//
// precision: reconstructed
//
//   $BE:8EE8  9E 29 10     STZ $1029,X
//   $BE:8EEB  A4 84        LDY $84
//   $BE:8EED  B9 F5 16     LDA $16F5,Y
//   $BE:8EF0  F0 07        BEQ $8EF9
//   $BE:8EF2  A8           TAY
//   $BE:8EF3  A9 10 00     LDA #$0010
//   $BE:8EF6  99 95 15     STA $1595,Y
//   $BE:8EF9  A6 84        LDX $84
//   $BE:8EFB  9E F5 16     STZ $16F5,X
//   $BE:8EFE  9E E5 16     STZ $16E5,X
//   $BE:8F01  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_8EE8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_8EE8_M0X0", 0xBE8EE8);

    KIT_BLOCK(0xBE8EE8, kit_cycles(kW16, kW16, {0x9E, 0xA4, 0xB9, 0xF0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                            // $BE:8EE8  STZ $1029,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8EE8, 0x84))); // $BE:8EEB  LDY $84
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE8EE8, 0x16F5))); // $BE:8EED  LDA $16F5,Y
    if (kit_branch(cpu, 0xBE8EE8, cpu->flag_z)) goto block_8EF9;         // $BE:8EF0  BEQ $8EF9

    KIT_BLOCK(0xBE8EF2, kit_cycles(kW16, kW16, {0xA8, 0xA9, 0x99}));
    kit_tay16<kNoFlags>(cpu);                                            // $BE:8EF2  TAY
    kit_lda16<kNoFlags>(cpu, 0x0010);                                    // $BE:8EF3  LDA #$0010
    kit_wr16(cpu, kit_abs_y(cpu, 0x1595), cpu->a);                       // $BE:8EF6  STA $1595,Y

block_8EF9:
    KIT_BLOCK(0xBE8EF9, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x9E, 0x6B}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8EF9, 0x84)));        // $BE:8EF9  LDX $84
    kit_wr16(cpu, kit_abs_x(cpu, 0x16F5), 0);                            // $BE:8EFB  STZ $16F5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x16E5), 0);                            // $BE:8EFE  STZ $16E5,X
    KIT_RTL(0xBE8F01);                                                   // $BE:8F01  RTL
}
