// Second-controller move: the sprite in SelectedSpriteSlot, when its type word
// $0D45 is 3, gets its x word $0B19 raised by one (16 bits, no bound), and
// CODE_BDF67D stores the new value into its placement record. X = the slot; A
// = the new value, or the type word when nothing moved. RTS.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $BC:AE14-$AE2D the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:AE14  AE 45 1E     LDX $1E45
//   $BC:AE17  BD 45 0D     LDA $0D45,X
//   $BC:AE1A  C9 03 00     CMP #$0003
//   $BC:AE1D  D0 0E        BNE $AE2D
//   $BC:AE1F  BD 19 0B     LDA $0B19,X
//   $BC:AE22  18           CLC
//   $BC:AE23  69 01 00     ADC #$0001
//   $BC:AE26  9D 19 0B     STA $0B19,X
//   $BC:AE29  22 7D F6 BD  JSL $BD:F67D
//   $BC:AE2D  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCAE14_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCAE14_M0X0", 0xBCAE14);

    KIT_BLOCK(0xBCAE14, kit_cycles(kW16, kW16, {0xAE, 0xBD, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E45)));       // $BC:AE14  LDX $1E45
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCAE14, 0x0D45))); // $BC:AE17  LDA $0D45,X
    kit_cmp16(cpu, 0x0003);                                              // $BC:AE1A  CMP #$0003
    if (kit_branch(cpu, 0xBCAE14, !cpu->flag_z)) goto block_AE2D;        // $BC:AE1D  BNE $AE2D

    KIT_BLOCK(0xBCAE1F, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0x9D, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCAE1F, 0x0B19))); // $BC:AE1F  LDA $0B19,X
    kit_clc(cpu);                                                        // $BC:AE22  CLC
    kit_adc16(cpu, 0x0001);                                              // $BC:AE23  ADC #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BC:AE26  STA $0B19,X
    KIT_JSL(lbl::CODE_BDF67D, 0xBCAE29);                                 // $BC:AE29  JSL $BD:F67D

block_AE2D:
    KIT_BLOCK(0xBCAE2D, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCAE2D);                                                   // $BC:AE2D  RTS
}
