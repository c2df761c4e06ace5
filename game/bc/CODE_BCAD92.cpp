// Steps SelectedSongNumber ($1B3F) down by one: 0 becomes $1A ($1B values). A
// = the stored value. RTS.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $BC:AD92-$AD9E the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:AD92  AD 3F 1B     LDA $1B3F
//   $BC:AD95  D0 03        BNE $AD9A
//   $BC:AD97  A9 1B 00     LDA #$001B
//   $BC:AD9A  3A           DEC A
//   $BC:AD9B  8D 3F 1B     STA $1B3F
//   $BC:AD9E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCAD92_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCAD92_M0X0", 0xBCAD92);

    KIT_BLOCK(0xBCAD92, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B3F)));  // $BC:AD92  LDA $1B3F
    if (kit_branch(cpu, 0xBCAD92, !cpu->flag_z)) goto block_AD9A; // $BC:AD95  BNE $AD9A

    KIT_BLOCK(0xBCAD97, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x001B);                             // $BC:AD97  LDA #$001B

block_AD9A:
    KIT_BLOCK(0xBCAD9A, kit_cycles(kW16, kW16, {0x3A, 0x8D, 0x60}));
    kit_dec_a16(cpu);                                             // $BC:AD9A  DEC A
    kit_wr16(cpu, kit_abs(cpu, 0x1B3F), cpu->a);                  // $BC:AD9B  STA $1B3F
    KIT_RTS(0xBCAD9E);                                            // $BC:AD9E  RTS
}
