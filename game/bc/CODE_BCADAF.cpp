// Steps SelectedSongNumber ($1B3F) up by one: $1A becomes 0 ($1B values). A =
// the stored value. RTS.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $BC:ADAF-$ADBE the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:ADAF  AD 3F 1B     LDA $1B3F
//   $BC:ADB2  1A           INC A
//   $BC:ADB3  C9 1B 00     CMP #$001B
//   $BC:ADB6  D0 03        BNE $ADBB
//   $BC:ADB8  A9 00 00     LDA #$0000
//   $BC:ADBB  8D 3F 1B     STA $1B3F
//   $BC:ADBE  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCADAF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCADAF_M0X0", 0xBCADAF);

    KIT_BLOCK(0xBCADAF, kit_cycles(kW16, kW16, {0xAD, 0x1A, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B3F))); // $BC:ADAF  LDA $1B3F
    kit_inc_a16<kNoFlags>(cpu);                                    // $BC:ADB2  INC A
    kit_cmp16(cpu, 0x001B);                                        // $BC:ADB3  CMP #$001B
    if (kit_branch(cpu, 0xBCADAF, !cpu->flag_z)) goto block_ADBB;  // $BC:ADB6  BNE $ADBB

    KIT_BLOCK(0xBCADB8, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0000);                                        // $BC:ADB8  LDA #$0000

block_ADBB:
    KIT_BLOCK(0xBCADBB, kit_cycles(kW16, kW16, {0x8D, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x1B3F), cpu->a);                   // $BC:ADBB  STA $1B3F
    KIT_RTS(0xBCADBE);                                             // $BC:ADBE  RTS
}
