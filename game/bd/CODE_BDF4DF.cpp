// Placement-aware off-screen check by the window test CODE_BDF78C: while
// SpritePassCountdown is 2 the sprite is released at once (CODE_BDF4FD); a
// sprite outside goes to the placement handling CODE_BDF502; inside, carry
// clear.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F4DF-$F4ED the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F4DF  AD 35 05     LDA $0535
//   $BD:F4E2  C9 02 00     CMP #$0002
//   $BD:F4E5  F0 16        BEQ $F4FD
//   $BD:F4E7  20 8C F7     JSR $F78C
//   $BD:F4EA  B0 16        BCS $F502
//   $BD:F4EC  18           CLC
//   $BD:F4ED  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF4DF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF4DF_M0X0", 0xBDF4DF);

    KIT_BLOCK(0xBDF4DF, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0535)));       // $BD:F4DF  LDA $0535
    kit_cmp16(cpu, 0x0002);                                              // $BD:F4E2  CMP #$0002
    if (kit_branch(cpu, 0xBDF4DF, cpu->flag_z)) KIT_JMP(lbl::CODE_BDF4FD, 0xBDF4E5); // $BD:F4E5  BEQ $F4FD

    KIT_BLOCK(0xBDF4E7, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDF78C, 0xBDF4E7);                                 // $BD:F4E7  JSR $F78C

    KIT_BLOCK(0xBDF4EA, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBDF4EA, cpu->flag_c)) KIT_JMP(lbl::CODE_BDF502, 0xBDF4EA); // $BD:F4EA  BCS $F502

    KIT_BLOCK(0xBDF4EC, kit_cycles(kW16, kW16, {0x18, 0x6B}));
    kit_clc(cpu);                                                        // $BD:F4EC  CLC
    KIT_RTL(0xBDF4ED);                                                   // $BD:F4ED  RTL
}
