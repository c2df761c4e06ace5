// First sound start: on the first call after power-on (SoundStartedFlag 0)
// marks the sound started and sends the sound data block at $8A:B245 to the
// sound CPU; every later call returns at once.
//
// Bytes reconstructed from the routine's steps; the known block, call and
// routine addresses fix the instruction lengths.
//
// free bytes: none
//
// precision: reconstructed
//
//   $80:C239  AD 25 05     LDA $0525
//   $80:C23C  D0 07        BNE $C245
//   $80:C23E  EE 25 05     INC $0525
//   $80:C241  22 F1 B3 8A  JSL $8A:B3F1
//   $80:C245  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80C239_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C239_M0X0", 0x80C239);

    KIT_BLOCK(0x80C239, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0525)));          // $80:C239  LDA $0525
    if (kit_branch(cpu, 0x80C239, !cpu->flag_z)) goto block_C245; // $80:C23C  BNE $C245

    KIT_BLOCK(0x80C23E, kit_cycles(kW16, kW16, {0xEE, 0x22}));
    kit_inc16(cpu, kit_abs(cpu, 0x0525));                         // $80:C23E  INC $0525
    KIT_JSL(lbl::CODE_8AB3F1, 0x80C241);                          // $80:C241  JSL $8A:B3F1

block_C245:
    KIT_BLOCK(0x80C245, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x80C245);                                            // $80:C245  RTL
}
