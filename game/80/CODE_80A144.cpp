// Bridge to the camera zone limits of bank $BC: CODE_BCB069 limits the
// candidate target in A and loads the approach shift counts; X and Y come
// back as they were and the data bank is set to $80.
//
// Bytes reconstructed from the routine's steps (push Y and X, the long call,
// PHK/PLB, pull X and Y, return).
//
// free bytes: none
// gap: $80:A14F after the RTS at $80:A14E, before the next label: bytes the
//      steps' forms leave over, not known
//
// precision: reconstructed
//
//   $80:A144  5A           PHY
//   $80:A145  DA           PHX
//   $80:A146  22 69 B0 BC  JSL $BC:B069
//
//   $80:A14A  4B           PHK
//   $80:A14B  AB           PLB
//   $80:A14C  FA           PLX
//   $80:A14D  7A           PLY
//   $80:A14E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A144_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A144_M0X0", 0x80A144);

    KIT_BLOCK(0x80A144, kit_cycles(kW16, kW16, {0x5A, 0xDA, 0x22}));
    kit_phy16(cpu);                      // $80:A144  PHY
    kit_phx16(cpu);                      // $80:A145  PHX
    KIT_JSL(lbl::CODE_BCB069, 0x80A146); // $80:A146  JSL $BC:B069

    KIT_BLOCK(0x80A14A, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xFA, 0x7A, 0x60}));
    kit_phk(cpu);                        // $80:A14A  PHK
    kit_plb<kNoFlags>(cpu);              // $80:A14B  PLB
    kit_plx16<kNoFlags>(cpu);            // $80:A14C  PLX
    kit_ply16(cpu);                      // $80:A14D  PLY
    KIT_RTS(0x80A14E);                   // $80:A14E  RTS
}
