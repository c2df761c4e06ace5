// Barrel cannon turn-back state: the travel step, one turning step toward
// the rest direction (CODE_BFE7CE), and on the carry it returns at once: the
// display frame and RTL while the aim is short of it; in the frame the aim
// arrives the display frame, then the state word becomes 1. RTL.
//
// Bytes reconstructed from the routine's steps; its calls and the next
// label's address fix the lengths: each carry path has its own JSR to the
// display frame and its own RTL.
// free bytes: $BF:E682-$E687 BCS to the arrival path over the carry-clear path's JSR $E770 and RTL (shortest)
//
// precision: reconstructed
//
//   $BF:E67C  20 F1 E8     JSR $E8F1
//   $BF:E67F  20 CE E7     JSR $E7CE
//   $BF:E682  B0 04        BCS $E688
//   $BF:E684  20 70 E7     JSR $E770
//   $BF:E687  6B           RTL
//   $BF:E688  20 70 E7     JSR $E770
//   $BF:E68B  A6 82        LDX $82
//   $BF:E68D  A9 01 00     LDA #$0001
//   $BF:E690  9D 29 10     STA $1029,X
//   $BF:E693  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE67C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE67C_M0X0", 0xBFE67C);

    KIT_BLOCK(0xBFE67C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE8F1, 0xBFE67C);                                 // $BF:E67C  JSR $E8F1

    KIT_BLOCK(0xBFE67F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE7CE, 0xBFE67F);                                 // $BF:E67F  JSR $E7CE

    KIT_BLOCK(0xBFE682, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFE682, cpu->flag_c)) goto block_E688;         // $BF:E682  BCS $E688

    KIT_BLOCK(0xBFE684, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE770, 0xBFE684);                                 // $BF:E684  JSR $E770

    KIT_BLOCK(0xBFE687, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFE687);                                                   // $BF:E687  RTL

block_E688:
    KIT_BLOCK(0xBFE688, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE770, 0xBFE688);                                 // $BF:E688  JSR $E770

    KIT_BLOCK(0xBFE68B, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE68B, 0x82))); // $BF:E68B  LDX $82
    kit_lda16(cpu, 0x0001);                                              // $BF:E68D  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:E690  STA $1029,X
    KIT_RTL(0xBFE693);                                                   // $BF:E693  RTL
}
