// Barrel cannon spinning state: on a fire request or a newly pressed fire
// button (CODE_BFE818) it branches into the fire trigger CODE_BFE6B0 before
// anything else; otherwise the travel step, the aim angle $1491 plus the
// turning step $1139 (16-bit ADC after CLC, wrapping), the display frame and
// the carried hero. RTL.
//
// Bytes reconstructed from the routine's steps; its calls and the next
// label's address fix the lengths.
// free bytes: none
//
// precision: reconstructed
//
//   $BF:E695  20 18 E8     JSR $E818
//   $BF:E698  D0 16        BNE $E6B0
//   $BF:E69A  20 F1 E8     JSR $E8F1
//   $BF:E69D  A6 82        LDX $82
//   $BF:E69F  BD 39 11     LDA $1139,X
//   $BF:E6A2  18           CLC
//   $BF:E6A3  7D 91 14     ADC $1491,X
//   $BF:E6A6  9D 91 14     STA $1491,X
//   $BF:E6A9  20 70 E7     JSR $E770
//   $BF:E6AC  20 5B E7     JSR $E75B
//   $BF:E6AF  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE695_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE695_M0X0", 0xBFE695);

    KIT_BLOCK(0xBFE695, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE818, 0xBFE695);                                 // $BF:E695  JSR $E818

    KIT_BLOCK(0xBFE698, kit_cycles(kW16, kW16, {0xD0}));
    if (kit_branch(cpu, 0xBFE698, !cpu->flag_z)) KIT_JMP(lbl::CODE_BFE6B0, 0xBFE698); // $BF:E698  BNE $E6B0

    KIT_BLOCK(0xBFE69A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE8F1, 0xBFE69A);                                 // $BF:E69A  JSR $E8F1

    KIT_BLOCK(0xBFE69D, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x18, 0x7D, 0x9D, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE69D, 0x82))); // $BF:E69D  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE69D, 0x1139))); // $BF:E69F  LDA $1139,X
    kit_clc(cpu);                                                        // $BF:E6A2  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE69D, 0x1491)));  // $BF:E6A3  ADC $1491,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $BF:E6A6  STA $1491,X
    KIT_JSR(lbl::CODE_BFE770, 0xBFE6A9);                                 // $BF:E6A9  JSR $E770

    KIT_BLOCK(0xBFE6AC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE75B, 0xBFE6AC);                                 // $BF:E6AC  JSR $E75B

    KIT_BLOCK(0xBFE6AF, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFE6AF);                                                   // $BF:E6AF  RTL
}
