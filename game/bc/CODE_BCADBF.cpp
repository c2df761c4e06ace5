// Select previous: from SelectedSpriteSlot ($1E45) the walk steps down by 2
// through the main slot offsets ($32 after 0) and picks the first slot whose
// type word $0D45 is 3 (stored in $1E45), the start itself examined last; it
// ends without a store back at the start. X = the last offset examined, A its
// type word. RTS.
//
// A start that is not one of the even offsets 0 to $32 would never come back
// to itself: the walk ends after 26 steps whatever it started from.
//
// Kept by hand: it bounds the console loop on purpose (the listing says the loop, this body bounds it).
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $BC:ADBF-$ADDA the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:ADBF  AE 45 1E     LDX $1E45
//   $BC:ADC2  CA           DEX
//   $BC:ADC3  CA           DEX
//   $BC:ADC4  10 03        BPL $ADC9
//   $BC:ADC6  A2 32 00     LDX #$0032
//   $BC:ADC9  BD 45 0D     LDA $0D45,X
//   $BC:ADCC  C9 03 00     CMP #$0003
//   $BC:ADCF  F0 06        BEQ $ADD7
//   $BC:ADD1  EC 45 1E     CPX $1E45
//   $BC:ADD4  D0 EC        BNE $ADC2
//   $BC:ADD6  60           RTS
//   $BC:ADD7  8E 45 1E     STX $1E45
//   $BC:ADDA  60           RTS
#include "recomp_labels.h"

int CODE_BCADBF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCADBF_M0X0", 0xBCADBF);
    int steps = 0; // mended: an invalid start ends after the 26 offsets of the walk

    KIT_BLOCK(0xBCADBF, kit_cycles(kW16, kW16, {0xAE}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E45)));                 // $BC:ADBF  LDX $1E45

block_ADC2:
    if (++steps > 26) KIT_RTS(0xBCADC2);
    KIT_BLOCK(0xBCADC2, kit_cycles(kW16, kW16, {0xCA, 0xCA, 0x10}));
    kit_dex16<kNoFlags>(cpu);                                            // $BC:ADC2  DEX
    kit_dex16(cpu);                                                      // $BC:ADC3  DEX
    if (kit_branch(cpu, 0xBCADC2, !cpu->flag_n)) goto block_ADC9;        // $BC:ADC4  BPL $ADC9

    KIT_BLOCK(0xBCADC6, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16(cpu, 0x0032);                                              // $BC:ADC6  LDX #$0032

block_ADC9:
    KIT_BLOCK(0xBCADC9, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCADC9, 0x0D45))); // $BC:ADC9  LDA $0D45,X
    kit_cmp16(cpu, 0x0003);                                              // $BC:ADCC  CMP #$0003
    if (kit_branch(cpu, 0xBCADC9, cpu->flag_z)) goto block_ADD7;         // $BC:ADCF  BEQ $ADD7

    KIT_BLOCK(0xBCADD1, kit_cycles(kW16, kW16, {0xEC, 0xD0}));
    kit_cpx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E45)));                 // $BC:ADD1  CPX $1E45
    if (kit_branch(cpu, 0xBCADD1, !cpu->flag_z)) goto block_ADC2;        // $BC:ADD4  BNE $ADC2

    KIT_BLOCK(0xBCADD6, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCADD6);                                                   // $BC:ADD6  RTS

block_ADD7:
    KIT_BLOCK(0xBCADD7, kit_cycles(kW16, kW16, {0x8E, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x1E45), cpu->x);                         // $BC:ADD7  STX $1E45
    KIT_RTS(0xBCADDA);                                                   // $BC:ADDA  RTS
}
