// Waiting state of the item cache with the plain release: while
// the hit-event word $1595 of the slot is 0 the collision class is updated
// (CODE_BFE15E) and the frame ends in a long jump into the wide off-screen
// check CODE_BDF4EE; any non-zero code is a hit: the hit handler CODE_BFE1A9 (placement recorded, slot freed, release) and
// RTL: no off-screen check runs on the hit frame.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:E12F-$E140, up to the next label CODE_BFE141
// free bytes: none
//
// precision: reconstructed
//
//   $BF:E12F  A6 82        LDX $82
//   $BF:E131  BD 95 15     LDA $1595,X
//   $BF:E134  D0 07        BNE $E13D
//   $BF:E136  20 5E E1     JSR $E15E
//   $BF:E139  5C EE F4 BD  JML $BD:F4EE
//   $BF:E13D  20 A9 E1     JSR $E1A9
//   $BF:E140  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE12F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE12F_M0X0", 0xBFE12F);

    KIT_BLOCK(0xBFE12F, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE12F, 0x82))); // $BF:E12F  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE12F, 0x1595)));  // $BF:E131  LDA $1595,X
    if (kit_branch(cpu, 0xBFE12F, !cpu->flag_z)) goto block_E13D;        // $BF:E134  BNE $E13D

    KIT_BLOCK(0xBFE136, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE15E, 0xBFE136);                                 // $BF:E136  JSR $E15E

    KIT_BLOCK(0xBFE139, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF4EE, 0xBFE139);                                 // $BF:E139  JML $BD:F4EE

block_E13D:
    KIT_BLOCK(0xBFE13D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE1A9, 0xBFE13D);                                 // $BF:E13D  JSR $E1A9

    KIT_BLOCK(0xBFE140, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFE140);                                                   // $BF:E140  RTL
}
