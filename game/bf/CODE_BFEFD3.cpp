// Walking state of the walking enemy with knock-back: the walking physics
// CODE_BFF0BA, one animation tick, then the hit reaction CODE_BFF03C; a hit
// (carry set) ends the frame at the shared RTL CODE_BFEFE6, so the frame in
// which it is hit still moved it. Otherwise the contact test with the
// active hero (CODE_BFC70F, carry unused) and the narrow off-screen check
// CODE_BDF4DF, running on into CODE_BFEFE6.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:EFD3-$EFE5, up to the next label CODE_BFEFE6
// free bytes: none
//
// precision: reconstructed
//
//   $BF:EFD3  20 BA F0     JSR $F0BA
//   $BF:EFD6  22 E1 80 BE  JSL $BE:80E1
//   $BF:EFDA  20 3C F0     JSR $F03C
//   $BF:EFDD  B0 07        BCS $EFE6
//   $BF:EFDF  20 0F C7     JSR $C70F
//   $BF:EFE2  22 DF F4 BD  JSL $BD:F4DF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEFD3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEFD3_M0X0", 0xBFEFD3);

    KIT_BLOCK(0xBFEFD3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFF0BA, 0xBFEFD3);                                 // $BF:EFD3  JSR $F0BA

    KIT_BLOCK(0xBFEFD6, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFEFD6);                                // $BF:EFD6  JSL $BE:80E1

    KIT_BLOCK(0xBFEFDA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFF03C, 0xBFEFDA);                                 // $BF:EFDA  JSR $F03C

    KIT_BLOCK(0xBFEFDD, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFEFDD, cpu->flag_c)) KIT_JMP(lbl::CODE_BFEFE6, 0xBFEFDD); // $BF:EFDD  BCS $EFE6

    KIT_BLOCK(0xBFEFDF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC70F, 0xBFEFDF);                                 // $BF:EFDF  JSR $C70F

    KIT_BLOCK(0xBFEFE2, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4DF, 0xBFEFE2);                                 // $BF:EFE2  JSL $BD:F4DF
    KIT_JMP(lbl::CODE_BFEFE6, 0xBFEFE2);                                 // falls into $BF:EFE6
}
