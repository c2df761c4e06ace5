// Script callback: unless bit 5 of LevelFlags is set, starts song $11
// (CODE_B99036, which turns NMI off by writing $01 to NMITIMEN) and then
// writes $81 to NMITIMEN: NMI and the automatic joypad read on, both IRQs
// off. Without that write later host frames would not enter the game's
// NMI routine.
//
// Bytes reconstructed from the routine's steps; the return address
// ($BE:9844 pushed) and the RTL at $BE:984E fix the instruction lengths,
// the JSL at $BE:9841 putting the early RTL before the song number's load.
//
// free bytes: none
// stated at: $BE:9841 JSL CODE_B99036
// stated at: $BE:984E RTL
//
// precision: reconstructed
//
//   $BE:9835  AD 15 1E     LDA $1E15
//   $BE:9838  29 20 00     AND #$0020
//   $BE:983B  F0 01        BEQ $983E
//   $BE:983D  6B           RTL
//   $BE:983E  A9 11 00     LDA #$0011
//   $BE:9841  22 36 90 B9  JSL $B9:9036
//   $BE:9845  E2 20        SEP #$20
//   $BE:9847  A9 81        LDA #$81
//   $BE:9849  8D 00 42     STA $4200
//   $BE:984C  C2 20        REP #$20
//   $BE:984E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_9835_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_9835_M0X0", 0xBE9835);

    KIT_BLOCK(0xBE9835, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15))); // $BE:9835  LDA $1E15
    kit_and16(cpu, 0x0020);                                        // $BE:9838  AND #$0020
    if (kit_branch(cpu, 0xBE9835, cpu->flag_z)) goto block_983E;   // $BE:983B  BEQ $983E

    KIT_BLOCK(0xBE983D, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE983D);                                             // $BE:983D  RTL

block_983E:
    KIT_BLOCK(0xBE983E, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0011);                                        // $BE:983E  LDA #$0011
    KIT_JSL(lbl::CODE_B99036, 0xBE9841);                           // $BE:9841  JSL $B9:9036

    KIT_BLOCK(0xBE9845, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x6B}));
    kit_sep(cpu, 0x20);                                            // $BE:9845  SEP #$20
    kit_lda8(cpu, 0x81);                                           // $BE:9847  LDA #$81
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a);                    // $BE:9849  STA $4200
    kit_rep(cpu, 0x20);                                            // $BE:984C  REP #$20
    KIT_RTL(0xBE984E);                                             // $BE:984E  RTL
}
