// Overlap test of the caller box against the active hero (A = class mask,
// Y = the hitbox record to measure candidates with): the walk CODE_BBA66A from
// the hero's slot; carry set only when the hit is the active hero's own slot.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BB:A64A-$A662 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BB:A64A  85 B8        STA $B8
//   $BB:A64C  20 64 A5     JSR $A564
//   $BB:A64F  48           PHA
//   $BB:A650  1A           INC A
//   $BB:A651  1A           INC A
//   $BB:A652  85 88        STA $88
//   $BB:A654  22 6A A6 BB  JSL $BB:A66A
//   $BB:A658  68           PLA
//   $BB:A659  90 06        BCC $A661
//   $BB:A65B  C5 88        CMP $88
//   $BB:A65D  D0 02        BNE $A661
//   $BB:A65F  38           SEC
//   $BB:A660  6B           RTL
//   $BB:A661  18           CLC
//   $BB:A662  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BBA64A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BBA64A_M0X0", 0xBBA64A);

    KIT_BLOCK(0xBBA64A, kit_cycles(kW16, kW16, {0x85, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA64A, 0xB8), cpu->a);                // $BB:A64A  STA $B8
    KIT_JSR(lbl::CODE_BBA564, 0xBBA64C);                                 // $BB:A64C  JSR $A564

    KIT_BLOCK(0xBBA64F, kit_cycles(kW16, kW16, {0x48, 0x1A, 0x1A, 0x85, 0x22}));
    kit_pha16(cpu);                                                      // $BB:A64F  PHA
    kit_inc_a16<kNoFlags>(cpu);                                          // $BB:A650  INC A
    kit_inc_a16(cpu);                                                    // $BB:A651  INC A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA64F, 0x88), cpu->a);                // $BB:A652  STA $88
    KIT_JSL(lbl::CODE_BBA66A, 0xBBA654);                                 // $BB:A654  JSL $BB:A66A

    KIT_BLOCK(0xBBA658, kit_cycles(kW16, kW16, {0x68, 0x90}));
    kit_pla16(cpu);                                                      // $BB:A658  PLA
    if (kit_branch(cpu, 0xBBA658, !cpu->flag_c)) goto block_A661;        // $BB:A659  BCC $A661

    KIT_BLOCK(0xBBA65B, kit_cycles(kW16, kW16, {0xC5, 0xD0}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA65B, 0x88))); // $BB:A65B  CMP $88
    if (kit_branch(cpu, 0xBBA65B, !cpu->flag_z)) goto block_A661;        // $BB:A65D  BNE $A661

    KIT_BLOCK(0xBBA65F, kit_cycles(kW16, kW16, {0x38, 0x6B}));
    kit_sec(cpu);                                                        // $BB:A65F  SEC
    KIT_RTL(0xBBA660);                                                   // $BB:A660  RTL

block_A661:
    KIT_BLOCK(0xBBA661, kit_cycles(kW16, kW16, {0x18, 0x6B}));
    kit_clc(cpu);                                                        // $BB:A661  CLC
    KIT_RTL(0xBBA662);                                                   // $BB:A662  RTL
}
