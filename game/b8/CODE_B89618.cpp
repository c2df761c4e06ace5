// Restart into the power-on sequence: HDMA off, NMITIMEN $01, forced blank,
// OBSEL and SETINI cleared, then a long jump to the bank-$80 start.
//
// Bytes assembled from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B8:9618  E2 20        SEP #$20
//   $B8:961A  9C 0C 42     STZ $420C
//   $B8:961D  A9 01        LDA #$01
//   $B8:961F  8D 00 42     STA $4200
//   $B8:9622  A9 8F        LDA #$8F
//   $B8:9624  8D 00 21     STA $2100
//   $B8:9627  9C 01 21     STZ $2101
//   $B8:962A  9C 33 21     STZ $2133
//   $B8:962D  C2 30        REP #$30
//   $B8:962F  5C 47 80 80  JML $80:8047
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B89618_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B89618_M0X0", 0xB89618);

    KIT_BLOCK(0xB89618, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0x5C}));
    kit_sep(cpu, 0x20);                         // $B8:9618  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x420C), 0);      // $B8:961A  STZ $420C
    kit_lda8<kNoFlags>(cpu, 0x01);              // $B8:961D  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a); // $B8:961F  STA $4200
    kit_lda8(cpu, 0x8F);                        // $B8:9622  LDA #$8F
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a); // $B8:9624  STA $2100
    kit_wr8(cpu, kit_abs(cpu, 0x2101), 0);      // $B8:9627  STZ $2101
    kit_wr8(cpu, kit_abs(cpu, 0x2133), 0);      // $B8:962A  STZ $2133
    kit_rep(cpu, 0x30);                         // $B8:962D  REP #$30
    KIT_JML(lbl::CODE_808047, 0xB8962F);        // $B8:962F  JML $80:8047
}
