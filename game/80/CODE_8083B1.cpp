// New-game reset of the one/two-player menu: when EntranceNumber is 0 the
// game state is reset for a new game (CODE_B88288) and a screen set-up step
// runs (CODE_B8923E); any other entrance changes nothing. The end of the
// level start CODE_8083BF begins right after its RTS.
//
// Bytes reconstructed from the routine's steps; its last RTS sits right
// before CODE_8083BF, as stated, which takes the early return as BEQ over an
// RTS.
// free bytes: $80:83B3-$83B5 BEQ over an RTS for the early return; the extent fixes the length (stated)
//
// precision: reconstructed
//
//   $80:83B1  A5 3E        LDA $3E
//   $80:83B3  F0 01        BEQ $83B6
//   $80:83B5  60           RTS
//   $80:83B6  22 88 82 B8  JSL $B8:8288
//   $80:83BA  22 3E 92 B8  JSL $B8:923E
//   $80:83BE  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8083B1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8083B1_M0X0", 0x8083B1);

    KIT_BLOCK(0x8083B1, kit_cycles(kW16, kW16, {0xA5, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8083B1, 0x3E))); // $80:83B1  LDA $3E
    if (kit_branch(cpu, 0x8083B1, cpu->flag_z)) goto block_83B6;  // $80:83B3  BEQ $83B6

    KIT_BLOCK(0x8083B5, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x8083B5);                                            // $80:83B5  RTS

block_83B6:
    KIT_BLOCK(0x8083B6, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B88288, 0x8083B6);                          // $80:83B6  JSL $B8:8288

    KIT_BLOCK(0x8083BA, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8923E, 0x8083BA);                          // $80:83BA  JSL $B8:923E

    KIT_BLOCK(0x8083BE, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x8083BE);                                            // $80:83BE  RTS
}
