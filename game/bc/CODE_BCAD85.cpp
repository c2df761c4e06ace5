// Steps SelectedEffectNumber ($1B3D) down by one: 0 becomes $76 ($77 values).
// A = the stored value. RTS.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $BC:AD85-$AD91 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:AD85  AD 3D 1B     LDA $1B3D
//   $BC:AD88  D0 03        BNE $AD8D
//   $BC:AD8A  A9 77 00     LDA #$0077
//   $BC:AD8D  3A           DEC A
//   $BC:AD8E  8D 3D 1B     STA $1B3D
//   $BC:AD91  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCAD85_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCAD85_M0X0", 0xBCAD85);

    KIT_BLOCK(0xBCAD85, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B3D)));  // $BC:AD85  LDA $1B3D
    if (kit_branch(cpu, 0xBCAD85, !cpu->flag_z)) goto block_AD8D; // $BC:AD88  BNE $AD8D

    KIT_BLOCK(0xBCAD8A, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0077);                             // $BC:AD8A  LDA #$0077

block_AD8D:
    KIT_BLOCK(0xBCAD8D, kit_cycles(kW16, kW16, {0x3A, 0x8D, 0x60}));
    kit_dec_a16(cpu);                                             // $BC:AD8D  DEC A
    kit_wr16(cpu, kit_abs(cpu, 0x1B3D), cpu->a);                  // $BC:AD8E  STA $1B3D
    KIT_RTS(0xBCAD91);                                            // $BC:AD91  RTS
}
