// Dormant state of the basic reptile grunt (Y = the slot): the hit test
// CODE_BFC6CD; a hit stores $FFFF in the link word $1375,Y and 0 in $11D5,X
// and jumps to the defeat set-up CODE_BFF10D. Without a hit it returns at
// once while bit 15 of the release word $14F9,X is clear; once released it
// stores $FFFF in $1375,Y and runs the level-placement handling CODE_BDF500
// every frame (the state word does not change), then RTL.
//
// Bytes reconstructed from the routine's steps; its calls and its stated
// addresses fix the lengths. The steps take 35 of the 37 bytes up to the next
// label; the two bytes from $BF:F173 are not placed by them (gap line below).
// gap: $BF:F173-$F174 before the next label Player_CallStateRoutine_Far: two bytes inside the routine's extent that the steps' forms leave over; the description gives none of them, not known
// free bytes: $BF:F158 BPL to the RTL after the release's JSL at $BF:F164, one RTL for both (shortest)
//
// precision: reconstructed
//
//   $BF:F150  20 CD C6     JSR $C6CD
//   $BF:F153  B0 10        BCS $F165
//   $BF:F155  BD F9 14     LDA $14F9,X
//   $BF:F158  10 0A        BPL $F164
//   $BF:F15A  A9 FF FF     LDA #$FFFF
//   $BF:F15D  99 75 13     STA $1375,Y
//   $BF:F160  22 00 F5 BD  JSL $BD:F500
//   $BF:F164  6B           RTL
//   $BF:F165  A9 FF FF     LDA #$FFFF
//   $BF:F168  99 75 13     STA $1375,Y
//   $BF:F16B  A6 82        LDX $82
//   $BF:F16D  9E D5 11     STZ $11D5,X
//   $BF:F170  4C 0D F1     JMP $F10D
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF150_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF150_M0X0", 0xBFF150);

    KIT_BLOCK(0xBFF150, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC6CD, 0xBFF150);                                // $BF:F150  JSR $C6CD

    KIT_BLOCK(0xBFF153, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFF153, cpu->flag_c)) goto block_F165;        // $BF:F153  BCS $F165

    KIT_BLOCK(0xBFF155, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF155, 0x14F9))); // $BF:F155  LDA $14F9,X
    if (kit_branch(cpu, 0xBFF155, !cpu->flag_n)) goto block_F164;       // $BF:F158  BPL $F164

    KIT_BLOCK(0xBFF15A, kit_cycles(kW16, kW16, {0xA9, 0x99, 0x22}));
    kit_lda16(cpu, 0xFFFF);                                             // $BF:F15A  LDA #$FFFF
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                      // $BF:F15D  STA $1375,Y
    KIT_JSL(lbl::CODE_BDF500, 0xBFF160);                                // $BF:F160  JSL $BD:F500

block_F164:
    KIT_BLOCK(0xBFF164, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFF164);                                                  // $BF:F164  RTL

block_F165:
    KIT_BLOCK(0xBFF165, kit_cycles(kW16, kW16, {0xA9, 0x99, 0xA6, 0x9E, 0x4C}));
    kit_lda16<kNoFlags>(cpu, 0xFFFF);                                   // $BF:F165  LDA #$FFFF
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                      // $BF:F168  STA $1375,Y
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF165, 0x82)));       // $BF:F16B  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x11D5), 0);                           // $BF:F16D  STZ $11D5,X
    KIT_JMP(lbl::CODE_BFF10D, 0xBFF170);                                // $BF:F170  JMP $F10D
}
