// Script start on the slot spawned last: CurrentSpriteSlot is saved on the
// stack and replaced by SpawnedSpriteSlot for the long call of
// `CODE_81D8CB` (A unchanged; the call pushes $81:D8C4), then restored;
// returns X = SpawnedSpriteSlot.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $81:D8BA-$D8CA the forms of the steps: the shortest that spell them (shortest)
// stated at: $81:D8C5 block
//
// precision: reconstructed
//
//   $81:D8BA  A6 82        LDX $82
//   $81:D8BC  DA           PHX
//   $81:D8BD  A6 86        LDX $86
//   $81:D8BF  86 82        STX $82
//   $81:D8C1  22 CB D8 81  JSL $81:D8CB
//   $81:D8C5  FA           PLX
//   $81:D8C6  86 82        STX $82
//   $81:D8C8  A6 86        LDX $86
//   $81:D8CA  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D8BA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D8BA_M0X0", 0x81D8BA);

    KIT_BLOCK(0x81D8BA, kit_cycles(kW16, kW16, {0xA6, 0xDA, 0xA6, 0x86, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D8BA, 0x82))); // $81:D8BA  LDX $82
    kit_phx16(cpu);                                                      // $81:D8BC  PHX
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D8BA, 0x86)));        // $81:D8BD  LDX $86
    kit_wr16(cpu, kit_dp_c(cpu, 0x81D8BA, 0x82), cpu->x);                // $81:D8BF  STX $82
    KIT_JSL(lbl::CODE_81D8CB, 0x81D8C1);                                 // $81:D8C1  JSL $81:D8CB

    KIT_BLOCK(0x81D8C5, kit_cycles(kW16, kW16, {0xFA, 0x86, 0xA6, 0x6B}));
    kit_plx16<kNoFlags>(cpu);                                            // $81:D8C5  PLX
    kit_wr16(cpu, kit_dp_c(cpu, 0x81D8C5, 0x82), cpu->x);                // $81:D8C6  STX $82
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D8C5, 0x86)));        // $81:D8C8  LDX $86
    KIT_RTL(0x81D8CA);                                                   // $81:D8CA  RTL
}
