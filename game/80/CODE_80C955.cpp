// Screen off before a screen set-up rewrites video memory: DB = $80, HDMA
// off, NMI and H/V IRQs off with the joypad auto-read on, OBSEL and SETINI
// cleared, forced blank at full brightness; returns with 16-bit A, X and Y.
//
// Bytes reconstructed from the routine's steps; the known block, call and
// routine addresses fix the instruction lengths.
//
// free bytes: none
//
// precision: reconstructed
//
//   $80:C955  4B           PHK
//   $80:C956  AB           PLB
//   $80:C957  E2 20        SEP #$20
//   $80:C959  9C 0C 42     STZ $420C
//   $80:C95C  A9 01        LDA #$01
//   $80:C95E  8D 00 42     STA $4200
//   $80:C961  9C 01 21     STZ $2101
//   $80:C964  9C 33 21     STZ $2133
//   $80:C967  A9 8F        LDA #$8F
//   $80:C969  8D 00 21     STA $2100
//   $80:C96C  C2 30        REP #$30
//   $80:C96E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80C955_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C955_M0X0", 0x80C955);

    KIT_BLOCK(0x80C955, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0xA9, 0x8D, 0x9C, 0x9C, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_phk(cpu);                               // $80:C955  PHK
    kit_plb(cpu);                               // $80:C956  PLB
    kit_sep(cpu, 0x20);                         // $80:C957  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x420C), 0);      // $80:C959  STZ $420C
    kit_lda8<kNoFlags>(cpu, 0x01);              // $80:C95C  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a); // $80:C95E  STA $4200
    kit_wr8(cpu, kit_abs(cpu, 0x2101), 0);      // $80:C961  STZ $2101
    kit_wr8(cpu, kit_abs(cpu, 0x2133), 0);      // $80:C964  STZ $2133
    kit_lda8(cpu, 0x8F);                        // $80:C967  LDA #$8F
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a); // $80:C969  STA $2100
    kit_rep(cpu, 0x30);                         // $80:C96C  REP #$30
    KIT_RTS(0x80C96E);                          // $80:C96E  RTS
}
