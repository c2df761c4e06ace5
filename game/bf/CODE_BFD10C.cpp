// Keg state: touch break. The keg's box (Sprite_ComputeHitbox) against the
// active hero with mask 1 (CODE_BBA574): contact breaks the keg
// (CODE_BFD044, the JMP at $BF:D11C), no contact ends the frame in
// CODE_BFCF42. A pending event is not looked at and stays.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:D10C-$D11E, up to the next label CODE_BFD11F
// free bytes: none
// stated at: $BF:D11C JMP
//
// precision: reconstructed
//
//   $BF:D10C  22 D5 A4 BB  JSL $BB:A4D5
//   $BF:D110  A9 01 00     LDA #$0001
//   $BF:D113  22 74 A5 BB  JSL $BB:A574
//   $BF:D117  B0 03        BCS $D11C
//   $BF:D119  4C 42 CF     JMP $CF42
//   $BF:D11C  4C 44 D0     JMP $D044
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD10C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD10C_M0X0", 0xBFD10C);

    KIT_BLOCK(0xBFD10C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xBFD10C);                // $BF:D10C  JSL $BB:A4D5

    KIT_BLOCK(0xBFD110, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0001);                                      // $BF:D110  LDA #$0001
    KIT_JSL(lbl::CODE_BBA574, 0xBFD113);                         // $BF:D113  JSL $BB:A574

    KIT_BLOCK(0xBFD117, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFD117, cpu->flag_c)) goto block_D11C; // $BF:D117  BCS $D11C

    KIT_BLOCK(0xBFD119, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFCF42, 0xBFD119);                         // $BF:D119  JMP $CF42

block_D11C:
    KIT_BLOCK(0xBFD11C, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFD044, 0xBFD11C);                         // $BF:D11C  JMP $D044
}
