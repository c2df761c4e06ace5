// Second-controller move: the sprite in SelectedSpriteSlot, when its type word
// $0D45 is 3, gets its y word $0BC1 raised by one (16 bits, no bound), and
// CODE_BDF688 stores the new value into its placement record. X = the slot; A
// = the new value, or the type word when nothing moved. RTS.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $BC:AE2E-$AE47 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:AE2E  AE 45 1E     LDX $1E45
//   $BC:AE31  BD 45 0D     LDA $0D45,X
//   $BC:AE34  C9 03 00     CMP #$0003
//   $BC:AE37  D0 0E        BNE $AE47
//   $BC:AE39  BD C1 0B     LDA $0BC1,X
//   $BC:AE3C  18           CLC
//   $BC:AE3D  69 01 00     ADC #$0001
//   $BC:AE40  9D C1 0B     STA $0BC1,X
//   $BC:AE43  22 88 F6 BD  JSL $BD:F688
//   $BC:AE47  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCAE2E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCAE2E_M0X0", 0xBCAE2E);

    KIT_BLOCK(0xBCAE2E, kit_cycles(kW16, kW16, {0xAE, 0xBD, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E45)));       // $BC:AE2E  LDX $1E45
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCAE2E, 0x0D45))); // $BC:AE31  LDA $0D45,X
    kit_cmp16(cpu, 0x0003);                                              // $BC:AE34  CMP #$0003
    if (kit_branch(cpu, 0xBCAE2E, !cpu->flag_z)) goto block_AE47;        // $BC:AE37  BNE $AE47

    KIT_BLOCK(0xBCAE39, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0x9D, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCAE39, 0x0BC1))); // $BC:AE39  LDA $0BC1,X
    kit_clc(cpu);                                                        // $BC:AE3C  CLC
    kit_adc16(cpu, 0x0001);                                              // $BC:AE3D  ADC #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BC:AE40  STA $0BC1,X
    KIT_JSL(lbl::CODE_BDF688, 0xBCAE43);                                 // $BC:AE43  JSL $BD:F688

block_AE47:
    KIT_BLOCK(0xBCAE47, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCAE47);                                                   // $BC:AE47  RTS
}
