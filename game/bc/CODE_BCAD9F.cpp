// Steps SelectedEffectNumber ($1B3D) up by one: $76 becomes 0 ($77 values). A
// = the stored value. RTS.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $BC:AD9F-$ADAE the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:AD9F  AD 3D 1B     LDA $1B3D
//   $BC:ADA2  1A           INC A
//   $BC:ADA3  C9 77 00     CMP #$0077
//   $BC:ADA6  D0 03        BNE $ADAB
//   $BC:ADA8  A9 00 00     LDA #$0000
//   $BC:ADAB  8D 3D 1B     STA $1B3D
//   $BC:ADAE  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCAD9F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCAD9F_M0X0", 0xBCAD9F);

    KIT_BLOCK(0xBCAD9F, kit_cycles(kW16, kW16, {0xAD, 0x1A, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B3D))); // $BC:AD9F  LDA $1B3D
    kit_inc_a16<kNoFlags>(cpu);                                    // $BC:ADA2  INC A
    kit_cmp16(cpu, 0x0077);                                        // $BC:ADA3  CMP #$0077
    if (kit_branch(cpu, 0xBCAD9F, !cpu->flag_z)) goto block_ADAB;  // $BC:ADA6  BNE $ADAB

    KIT_BLOCK(0xBCADA8, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0000);                                        // $BC:ADA8  LDA #$0000

block_ADAB:
    KIT_BLOCK(0xBCADAB, kit_cycles(kW16, kW16, {0x8D, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x1B3D), cpu->a);                   // $BC:ADAB  STA $1B3D
    KIT_RTS(0xBCADAE);                                             // $BC:ADAE  RTS
}
