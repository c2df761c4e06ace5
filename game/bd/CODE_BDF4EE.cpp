// Placement-aware off-screen check by the wide window test CODE_BDF7D4: while
// SpritePassCountdown is 2 the sprite is released at once (CODE_BDF4FD); a
// sprite outside goes to the placement handling CODE_BDF502; inside, carry
// clear.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F4EE-$F4FC the forms of the steps: the shortest that spell them (shortest)
//
// stated at: $BD:F4F6 block
//
// precision: reconstructed
//
//   $BD:F4EE  AD 35 05     LDA $0535
//   $BD:F4F1  C9 02 00     CMP #$0002
//   $BD:F4F4  F0 07        BEQ $F4FD
//   $BD:F4F6  20 D4 F7     JSR $F7D4
//   $BD:F4F9  B0 07        BCS $F502
//   $BD:F4FB  18           CLC
//   $BD:F4FC  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF4EE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF4EE_M0X0", 0xBDF4EE);

    KIT_BLOCK(0xBDF4EE, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0535)));       // $BD:F4EE  LDA $0535
    kit_cmp16(cpu, 0x0002);                                              // $BD:F4F1  CMP #$0002
    if (kit_branch(cpu, 0xBDF4EE, cpu->flag_z)) KIT_JMP(lbl::CODE_BDF4FD, 0xBDF4F4); // $BD:F4F4  BEQ $F4FD

    KIT_BLOCK(0xBDF4F6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDF7D4, 0xBDF4F6);                                 // $BD:F4F6  JSR $F7D4

    KIT_BLOCK(0xBDF4F9, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBDF4F9, cpu->flag_c)) KIT_JMP(lbl::CODE_BDF502, 0xBDF4F9); // $BD:F4F9  BCS $F502

    KIT_BLOCK(0xBDF4FB, kit_cycles(kW16, kW16, {0x18, 0x6B}));
    kit_clc(cpu);                                                        // $BD:F4FB  CLC
    KIT_RTL(0xBDF4FC);                                                   // $BD:F4FC  RTL
}
