// Starts the song in StoredSongNumber unless it is 10 (no change of music):
// stop, its sample set, then CODE_B990CE. NMITIMEN is not written.
//
// Bytes reconstructed from the routine's steps and call sites.
//
// free bytes: none
// stated at: $B9:91AA JSL CODE_B990E7
// stated at: $B9:91B1 JSR CODE_B99027
// stated at: $B9:91B7 JSL CODE_B990CE
// stated at: $B9:91BB RTS
//
// precision: reconstructed
//
//   $B9:91A2  AD 37 1E     LDA $1E37
//   $B9:91A5  C9 0A 00     CMP #$000A
//   $B9:91A8  F0 11        BEQ $91BB
//   $B9:91AA  22 E7 90 B9  JSL $B9:90E7
//   $B9:91AE  AD 37 1E     LDA $1E37
//   $B9:91B1  20 27 90     JSR $9027
//   $B9:91B4  AD 37 1E     LDA $1E37
//   $B9:91B7  22 CE 90 B9  JSL $B9:90CE
//   $B9:91BB  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B991A2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B991A2_M0X0", 0xB991A2);

    KIT_BLOCK(0xB991A2, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E37))); // $B9:91A2  LDA $1E37
    kit_cmp16(cpu, 0x000A);                                        // $B9:91A5  CMP #$000A
    if (kit_branch(cpu, 0xB991A2, cpu->flag_z)) goto block_91BB;   // $B9:91A8  BEQ $91BB

    KIT_BLOCK(0xB991AA, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B990E7, 0xB991AA);                           // $B9:91AA  JSL $B9:90E7

    KIT_BLOCK(0xB991AE, kit_cycles(kW16, kW16, {0xAD, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E37)));           // $B9:91AE  LDA $1E37
    KIT_JSR(lbl::CODE_B99027, 0xB991B1);                           // $B9:91B1  JSR $9027

    KIT_BLOCK(0xB991B4, kit_cycles(kW16, kW16, {0xAD, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E37)));           // $B9:91B4  LDA $1E37
    KIT_JSL(lbl::CODE_B990CE, 0xB991B7);                           // $B9:91B7  JSL $B9:90CE

block_91BB:
    KIT_BLOCK(0xB991BB, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB991BB);                                             // $B9:91BB  RTS
}
