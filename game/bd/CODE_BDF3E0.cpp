// Spawn with a run of A sprite VRAM blocks (A in $4C): a slot among offsets 2
// to 28, its pose word cleared, then the run through CODE_BDF2EB with Y kept.
// Carry clear on success.
//
// The bytes are reconstructed from the routine's steps.
// gap: $BD:F3F0-$F3F2 before the next label Sprite_SpawnFromTemplate_A: three bytes inside the routine's extent that the steps' forms leave over; the description gives none of them, not known
// free bytes: $BD:F3E0-$F3EF the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F3E0  85 4C        STA $4C
//   $BD:F3E2  20 A2 F3     JSR $F3A2
//   $BD:F3E5  B0 08        BCS $F3EF
//   $BD:F3E7  9E E5 0A     STZ $0AE5,X
//   $BD:F3EA  5A           PHY
//   $BD:F3EB  20 EB F2     JSR $F2EB
//   $BD:F3EE  7A           PLY
//   $BD:F3EF  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF3E0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF3E0_M0X0", 0xBDF3E0);

    KIT_BLOCK(0xBDF3E0, kit_cycles(kW16, kW16, {0x85, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF3E0, 0x4C), cpu->a);        // $BD:F3E0  STA $4C
    KIT_JSR(lbl::CODE_BDF3A2, 0xBDF3E2);                         // $BD:F3E2  JSR $F3A2

    KIT_BLOCK(0xBDF3E5, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBDF3E5, cpu->flag_c)) goto block_F3EF; // $BD:F3E5  BCS $F3EF

    KIT_BLOCK(0xBDF3E7, kit_cycles(kW16, kW16, {0x9E, 0x5A, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);                    // $BD:F3E7  STZ $0AE5,X
    kit_phy16(cpu);                                              // $BD:F3EA  PHY
    KIT_JSR(lbl::CODE_BDF2EB, 0xBDF3EB);                         // $BD:F3EB  JSR $F2EB

    KIT_BLOCK(0xBDF3EE, kit_cycles(kW16, kW16, {0x7A}));
    kit_ply16(cpu);                                              // $BD:F3EE  PLY

block_F3EF:
    KIT_BLOCK(0xBDF3EF, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBDF3EF);                                           // $BD:F3EF  RTL
}
