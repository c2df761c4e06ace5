// Spawn into a slot among offsets 30 to 50 (Y = template pointer, kept):
// clears the slot's pose word and gives it the first free sprite VRAM block.
// Carry clear on success, set when no slot or no block is free.
//
// The bytes are reconstructed from the routine's steps.
// gap: $BD:F412-$F414 before the next label CODE_BDF415: three bytes inside the routine's extent that the steps' forms leave over; the description gives none of them, not known
// free bytes: $BD:F404-$F411 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F404  20 C3 F3     JSR $F3C3
//   $BD:F407  B0 08        BCS $F411
//   $BD:F409  9E E5 0A     STZ $0AE5,X
//   $BD:F40C  5A           PHY
//   $BD:F40D  20 46 F3     JSR $F346
//   $BD:F410  7A           PLY
//   $BD:F411  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Sprite_SpawnFromTemplate_B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Sprite_SpawnFromTemplate_B_M0X0", 0xBDF404);

    KIT_BLOCK(0xBDF404, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDF3C3, 0xBDF404);                         // $BD:F404  JSR $F3C3

    KIT_BLOCK(0xBDF407, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBDF407, cpu->flag_c)) goto block_F411; // $BD:F407  BCS $F411

    KIT_BLOCK(0xBDF409, kit_cycles(kW16, kW16, {0x9E, 0x5A, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);                    // $BD:F409  STZ $0AE5,X
    kit_phy16(cpu);                                              // $BD:F40C  PHY
    KIT_JSR(lbl::CODE_BDF346, 0xBDF40D);                         // $BD:F40D  JSR $F346

    KIT_BLOCK(0xBDF410, kit_cycles(kW16, kW16, {0x7A}));
    kit_ply16(cpu);                                              // $BD:F410  PLY

block_F411:
    KIT_BLOCK(0xBDF411, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBDF411);                                           // $BD:F411  RTL
}
