// Script callback, flip step: A = $14F9,X EOR $0C69,X; $0C69,X shifted left
// twice in memory, then twice ASL A and ROR $0C69,X, so the flips take bits
// 14 and 15 of A (new h = v EOR m15, new v = h EOR m14), bits 0-13
// unchanged. Long return.
//
// Bytes reconstructed from the routine's steps. Its steps name the
// instructions.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:E973  BD F9 14     LDA $14F9,X
//   $BE:E976  5D 69 0C     EOR $0C69,X
//   $BE:E979  1E 69 0C     ASL $0C69,X
//   $BE:E97C  1E 69 0C     ASL $0C69,X
//   $BE:E97F  0A           ASL A
//   $BE:E980  7E 69 0C     ROR $0C69,X
//   $BE:E983  0A           ASL A
//   $BE:E984  7E 69 0C     ROR $0C69,X
//   $BE:E987  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEE973_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEE973_M0X0", 0xBEE973);

    KIT_BLOCK(0xBEE973, kit_cycles(kW16, kW16, {0xBD, 0x5D, 0x1E, 0x1E, 0x0A, 0x7E, 0x0A, 0x7E, 0x6B}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE973, 0x14F9))); // $BE:E973  LDA $14F9,X
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE973, 0x0C69))); // $BE:E976  EOR $0C69,X
    kit_asl16<kNoFlags>(cpu, kit_abs_x(cpu, 0x0C69));                    // $BE:E979  ASL $0C69,X
    kit_asl16<kNoFlags>(cpu, kit_abs_x(cpu, 0x0C69));                    // $BE:E97C  ASL $0C69,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BE:E97F  ASL A
    kit_ror16<kNoFlags>(cpu, kit_abs_x(cpu, 0x0C69));                    // $BE:E980  ROR $0C69,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BE:E983  ASL A
    kit_ror16(cpu, kit_abs_x(cpu, 0x0C69));                              // $BE:E984  ROR $0C69,X
    KIT_RTL(0xBEE987);                                                   // $BE:E987  RTL
}
