// Loads save file A for the current player: record 2A + bit 0 of the player
// number, through the record loader's long entry.
//
// Bytes assembled from the routine's steps.
//
// free bytes: $B8:9461 $44 direct page, not absolute $0044 (shortest)
//
// precision: reconstructed
//
//   $B8:945D  0A           ASL A
//   $B8:945E  8D F9 14     STA $14F9
//   $B8:9461  A5 44        LDA $44
//   $B8:9463  29 01 00     AND #$0001
//   $B8:9466  18           CLC
//   $B8:9467  6D F9 14     ADC $14F9
//   $B8:946A  22 E6 94 B8  JSL $B8:94E6
//   $B8:946E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8945D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8945D_M0X0", 0xB8945D);

    KIT_BLOCK(0xB8945D, kit_cycles(kW16, kW16, {0x0A, 0x8D, 0xA5, 0x29, 0x18, 0x6D, 0x22}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:945D  ASL A
    kit_wr16(cpu, kit_abs(cpu, 0x14F9), cpu->a);                         // $B8:945E  STA $14F9
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8945D, 0x44))); // $B8:9461  LDA $44
    kit_and16<kNoFlags>(cpu, 0x0001);                                    // $B8:9463  AND #$0001
    kit_clc(cpu);                                                        // $B8:9466  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x14F9)));                 // $B8:9467  ADC $14F9
    KIT_JSL(lbl::CODE_B894E6, 0xB8946A);                                 // $B8:946A  JSL $B8:94E6

    KIT_BLOCK(0xB8946E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB8946E);                                                   // $B8:946E  RTL
}
