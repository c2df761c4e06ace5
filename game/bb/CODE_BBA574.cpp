// Overlap test of the caller box against the active hero (A = class mask):
// the walk CODE_BBA594 from the hero's slot; carry set only when the hit is the
// active hero's own slot.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BB:A574-$A58C the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BB:A574  85 B8        STA $B8
//   $BB:A576  20 64 A5     JSR $A564
//   $BB:A579  48           PHA
//   $BB:A57A  1A           INC A
//   $BB:A57B  1A           INC A
//   $BB:A57C  85 88        STA $88
//   $BB:A57E  22 94 A5 BB  JSL $BB:A594
//   $BB:A582  68           PLA
//   $BB:A583  90 06        BCC $A58B
//   $BB:A585  C5 88        CMP $88
//   $BB:A587  D0 02        BNE $A58B
//   $BB:A589  38           SEC
//   $BB:A58A  6B           RTL
//   $BB:A58B  18           CLC
//   $BB:A58C  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BBA574_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BBA574_M0X0", 0xBBA574);

    KIT_BLOCK(0xBBA574, kit_cycles(kW16, kW16, {0x85, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA574, 0xB8), cpu->a);                // $BB:A574  STA $B8
    KIT_JSR(lbl::CODE_BBA564, 0xBBA576);                                 // $BB:A576  JSR $A564

    KIT_BLOCK(0xBBA579, kit_cycles(kW16, kW16, {0x48, 0x1A, 0x1A, 0x85, 0x22}));
    kit_pha16(cpu);                                                      // $BB:A579  PHA
    kit_inc_a16<kNoFlags>(cpu);                                          // $BB:A57A  INC A
    kit_inc_a16(cpu);                                                    // $BB:A57B  INC A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA579, 0x88), cpu->a);                // $BB:A57C  STA $88
    KIT_JSL(lbl::CODE_BBA594, 0xBBA57E);                                 // $BB:A57E  JSL $BB:A594

    KIT_BLOCK(0xBBA582, kit_cycles(kW16, kW16, {0x68, 0x90}));
    kit_pla16(cpu);                                                      // $BB:A582  PLA
    if (kit_branch(cpu, 0xBBA582, !cpu->flag_c)) goto block_A58B;        // $BB:A583  BCC $A58B

    KIT_BLOCK(0xBBA585, kit_cycles(kW16, kW16, {0xC5, 0xD0}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA585, 0x88))); // $BB:A585  CMP $88
    if (kit_branch(cpu, 0xBBA585, !cpu->flag_z)) goto block_A58B;        // $BB:A587  BNE $A58B

    KIT_BLOCK(0xBBA589, kit_cycles(kW16, kW16, {0x38, 0x6B}));
    kit_sec(cpu);                                                        // $BB:A589  SEC
    KIT_RTL(0xBBA58A);                                                   // $BB:A58A  RTL

block_A58B:
    KIT_BLOCK(0xBBA58B, kit_cycles(kW16, kW16, {0x18, 0x6B}));
    kit_clc(cpu);                                                        // $BB:A58B  CLC
    KIT_RTL(0xBBA58C);                                                   // $BB:A58C  RTL
}
