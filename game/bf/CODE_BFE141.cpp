// Waiting state of the item cache with the piece release: while
// the hit-event word $1595 of the slot is 0 the collision class is updated
// (CODE_BFE15E) and the frame ends in a long jump into the wide off-screen
// check CODE_BDF4EE; any non-zero code is a hit: the hit handler CODE_BFE18F (release, the two further sprites, placement
// recorded, slot freed), then the state word is incremented although the
// slot is already free (kept as the console does it), and RTL.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:E141-$E158, up to the next label CODE_BFE159
// gap: $BF:E158 before the next label: bytes the steps' forms leave over, not known
// free bytes: none
//
// precision: reconstructed
//
//   $BF:E141  A6 82        LDX $82
//   $BF:E143  BD 95 15     LDA $1595,X
//   $BF:E146  D0 07        BNE $E14F
//   $BF:E148  20 5E E1     JSR $E15E
//   $BF:E14B  5C EE F4 BD  JML $BD:F4EE
//   $BF:E14F  20 8F E1     JSR $E18F
//   $BF:E152  A6 82        LDX $82
//   $BF:E154  FE 29 10     INC $1029,X
//   $BF:E157  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE141_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE141_M0X0", 0xBFE141);

    KIT_BLOCK(0xBFE141, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE141, 0x82))); // $BF:E141  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE141, 0x1595)));  // $BF:E143  LDA $1595,X
    if (kit_branch(cpu, 0xBFE141, !cpu->flag_z)) goto block_E14F;        // $BF:E146  BNE $E14F

    KIT_BLOCK(0xBFE148, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE15E, 0xBFE148);                                 // $BF:E148  JSR $E15E

    KIT_BLOCK(0xBFE14B, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF4EE, 0xBFE14B);                                 // $BF:E14B  JML $BD:F4EE

block_E14F:
    KIT_BLOCK(0xBFE14F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE18F, 0xBFE14F);                                 // $BF:E14F  JSR $E18F

    KIT_BLOCK(0xBFE152, kit_cycles(kW16, kW16, {0xA6, 0xFE, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE152, 0x82))); // $BF:E152  LDX $82
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $BF:E154  INC $1029,X
    KIT_RTL(0xBFE157);                                                   // $BF:E157  RTL
}
