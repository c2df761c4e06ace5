// Closing state of the item-order game: the message and its argument are withdrawn; on a run that
// found the argument 0, the object of the init script $B5:F6C9 is spawned (CODE_B5802F, carry not
// tested), MinigameState + 1 and ChildLink1 = ChildLink2 = 0. RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:CF7B) fixes their length.
// free bytes: $B6:CF5B-$CF5C LDX $82 direct page (shortest)
// free bytes: $B6:CF6F-$CF70 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:CF5B  A6 82        LDX $82
//   $B6:CF5D  9E C5 14     STZ $14C5,X
//   $B6:CF60  BD F9 14     LDA $14F9,X
//   $B6:CF63  9E F9 14     STZ $14F9,X
//   $B6:CF66  D0 12        BNE $CF7A
//   $B6:CF68  A0 C9 F6     LDY #$F6C9
//   $B6:CF6B  22 2F 80 B5  JSL $B5:802F
//   $B6:CF6F  A6 82        LDX $82
//   $B6:CF71  FE 29 10     INC $1029,X
//   $B6:CF74  9E 75 13     STZ $1375,X
//   $B6:CF77  9E E9 13     STZ $13E9,X
//   $B6:CF7A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CF5B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CF5B_M0X0", 0xB6CF5B);

    KIT_BLOCK(0xB6CF5B, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0xBD, 0x9E, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CF5B, 0x82))); // $B6:CF5B  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), 0);                            // $B6:CF5D  STZ $14C5,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CF5B, 0x14F9)));  // $B6:CF60  LDA $14F9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), 0);                            // $B6:CF63  STZ $14F9,X
    if (kit_branch(cpu, 0xB6CF5B, !cpu->flag_z)) goto block_CF7A;        // $B6:CF66  BNE $CF7A

    KIT_BLOCK(0xB6CF68, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0xF6C9);                                              // $B6:CF68  LDY #$F6C9
    KIT_JSL(lbl::CODE_B5802F, 0xB6CF6B);                                 // $B6:CF6B  JSL $B5:802F

    KIT_BLOCK(0xB6CF6F, kit_cycles(kW16, kW16, {0xA6, 0xFE, 0x9E, 0x9E}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CF6F, 0x82))); // $B6:CF6F  LDX $82
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:CF71  INC $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), 0);                            // $B6:CF74  STZ $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), 0);                            // $B6:CF77  STZ $13E9,X

block_CF7A:
    KIT_BLOCK(0xB6CF7A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6CF7A);                                                   // $B6:CF7A  RTL
}
