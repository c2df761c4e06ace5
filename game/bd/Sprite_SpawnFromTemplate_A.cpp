// Spawn into a slot among offsets 2 to 28 (Y = template pointer, kept): clears
// the slot's pose word and gives it the first free sprite VRAM block. Carry
// clear on success, set when no slot or no block is free.
//
// The bytes are reconstructed from the routine's steps.
// gap: $BD:F401-$F403 before the next label Sprite_SpawnFromTemplate_B: three bytes inside the routine's extent that the steps' forms leave over; the description gives none of them, not known
// free bytes: $BD:F3F3-$F400 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F3F3  20 A2 F3     JSR $F3A2
//   $BD:F3F6  B0 08        BCS $F400
//   $BD:F3F8  9E E5 0A     STZ $0AE5,X
//   $BD:F3FB  5A           PHY
//   $BD:F3FC  20 46 F3     JSR $F346
//   $BD:F3FF  7A           PLY
//   $BD:F400  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Sprite_SpawnFromTemplate_A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Sprite_SpawnFromTemplate_A_M0X0", 0xBDF3F3);

    KIT_BLOCK(0xBDF3F3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDF3A2, 0xBDF3F3);                         // $BD:F3F3  JSR $F3A2

    KIT_BLOCK(0xBDF3F6, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBDF3F6, cpu->flag_c)) goto block_F400; // $BD:F3F6  BCS $F400

    KIT_BLOCK(0xBDF3F8, kit_cycles(kW16, kW16, {0x9E, 0x5A, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);                    // $BD:F3F8  STZ $0AE5,X
    kit_phy16(cpu);                                              // $BD:F3FB  PHY
    KIT_JSR(lbl::CODE_BDF346, 0xBDF3FC);                         // $BD:F3FC  JSR $F346

    KIT_BLOCK(0xBDF3FF, kit_cycles(kW16, kW16, {0x7A}));
    kit_ply16(cpu);                                              // $BD:F3FF  PLY

block_F400:
    KIT_BLOCK(0xBDF400, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBDF400);                                           // $BD:F400  RTL
}
