// The scanner's per-frame tick, called by JSL from the gameplay frame
// routines: counts ScannerDelay ($1E13, read through the caller's data bank)
// down by one while it is non-zero, recomputes the activation window
// (CODE_BDF88A) and jumps into the scanner core CODE_BDFE39, whose RTL
// returns to the frame routine with DB = $BD.
//
// The bytes are reconstructed from the routine's steps and fit its JMP
// at $BD:F8AD. The 34 bytes after it, $BD:F8B0-$BD:F8D1, are taken to be the
// dispatcher's table of the 17 placement commands (CODE_BDFE70), which fits
// them exactly.
//
// free bytes: none
// stated at: $BD:F8AD JMP
//
// precision: reconstructed
//
//   $BD:F8A2  AD 13 1E     LDA $1E13
//   $BD:F8A5  F0 03        BEQ $F8AA
//   $BD:F8A7  CE 13 1E     DEC $1E13
//   $BD:F8AA  20 8A F8     JSR $F88A
//   $BD:F8AD  4C 39 FE     JMP $FE39
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF8A2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF8A2_M0X0", 0xBDF8A2);

    KIT_BLOCK(0xBDF8A2, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E13)));         // $BD:F8A2  LDA $1E13
    if (kit_branch(cpu, 0xBDF8A2, cpu->flag_z)) goto block_F8AA; // $BD:F8A5  BEQ $F8AA

    KIT_BLOCK(0xBDF8A7, kit_cycles(kW16, kW16, {0xCE}));
    kit_dec16(cpu, kit_abs(cpu, 0x1E13));                        // $BD:F8A7  DEC $1E13

block_F8AA:
    KIT_BLOCK(0xBDF8AA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDF88A, 0xBDF8AA);                         // $BD:F8AA  JSR $F88A

    KIT_BLOCK(0xBDF8AD, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BDFE39, 0xBDF8AD);                         // $BD:F8AD  JMP $FE39
}
