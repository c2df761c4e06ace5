// Nut state 2, straight flight: a non-zero event word despawns it;
// otherwise it moves by its speeds (no gravity, no terrain) and ends in the
// shared tail CODE_BFDA31 (contact, animation, off-screen check).
//
// Bytes reconstructed from the routine's steps; its calls and its stated
// addresses fix the lengths. They end 24 bytes before the next label
// ($BF:DAE8), which stay unlisted.
// free bytes: none
//
// precision: reconstructed
//
//   $BF:DAC5  20 B7 DA     JSR $DAB7
//   $BF:DAC8  B0 BB        BCS $DA85
//   $BF:DACA  20 75 B0     JSR $B075
//   $BF:DACD  4C 31 DA     JMP $DA31
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDAC5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDAC5_M0X0", 0xBFDAC5);

    KIT_BLOCK(0xBFDAC5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFDAB7, 0xBFDAC5);                                 // $BF:DAC5  JSR $DAB7

    KIT_BLOCK(0xBFDAC8, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFDAC8, cpu->flag_c)) KIT_JMP(lbl::CODE_BFDA85, 0xBFDAC8); // $BF:DAC8  BCS $DA85

    KIT_BLOCK(0xBFDACA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBFDACA);                        // $BF:DACA  JSR $B075

    KIT_BLOCK(0xBFDACD, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFDA31, 0xBFDACD);                                 // $BF:DACD  JMP $DA31
}
