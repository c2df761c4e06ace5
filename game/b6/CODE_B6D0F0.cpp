// Colour-ramp sub-controller dispatch (Y = the controller): nothing while MinigameRunFlag is 0 (a
// branch into the lone RTL CODE_B6D118); otherwise X = A = 2 x the state word $1E0F
// (CameraZoneOffset while the ramp runs) and the jump through the table at $B6:D0FD (site: the
// entry) to one of the six state routines; any other table word runs in the interpreter. The carry
// left by the shift goes into the state routine.
//
// Bytes reconstructed from the routine's steps; the table address fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:D0F0  B9 35 0C     LDA $0C35,Y
//   $B6:D0F3  F0 23        BEQ $D118
//   $B6:D0F5  AD 0F 1E     LDA $1E0F
//   $B6:D0F8  0A           ASL A
//   $B6:D0F9  AA           TAX
//   $B6:D0FA  7C FD D0     JMP ($D0FD,X)
//                          // targets CODE_B6D109 CODE_B6D119 CODE_B6D131 CODE_B6D17F CODE_B6D1A9
//                          // targets CODE_B6D1C5
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D0F0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D0F0_M0X0", 0xB6D0F0);

    KIT_BLOCK(0xB6D0F0, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D0F0, 0x0C35)));  // $B6:D0F0  LDA $0C35,Y
    if (kit_branch(cpu, 0xB6D0F0, cpu->flag_z)) KIT_JMP(lbl::CODE_B6D118, 0xB6D0F3); // $B6:D0F3  BEQ $D118

    KIT_BLOCK(0xB6D0F5, kit_cycles(kW16, kW16, {0xAD, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E0F)));       // $B6:D0F5  LDA $1E0F
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:D0F8  ASL A
    kit_tax16(cpu);                                                      // $B6:D0F9  TAX
    KIT_JMP_TABLE(0xB6D0FA, 0xD0FD, lbl::CODE_B6D109, lbl::CODE_B6D119, lbl::CODE_B6D131, lbl::CODE_B6D17F, lbl::CODE_B6D1A9, lbl::CODE_B6D1C5); // $B6:D0FA  JMP ($D0FD,X)
}
