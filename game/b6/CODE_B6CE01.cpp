// Removal of one linked sprite (JSR, Y = its slot offset, the zero flag from the caller's load):
// nothing for 0; otherwise X is kept, CurrentSpriteSlot = Y, the sprite is freed (Sprite_Despawn,
// nothing for a free slot) and an effect sprite of the init script $B5:F63F is spawned
// (CODE_B5802F, its carry not tested). RTS with X restored; CurrentSpriteSlot keeps the removed
// slot.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:CE13) fixes their length.
// free bytes: $B6:CE04-$CE05 STY $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:CE01  F0 0F        BEQ $CE12
//   $B6:CE03  DA           PHX
//   $B6:CE04  84 82        STY $82
//   $B6:CE06  22 76 F4 BD  JSL $BD:F476
//   $B6:CE0A  A0 3F F6     LDY #$F63F
//   $B6:CE0D  22 2F 80 B5  JSL $B5:802F
//   $B6:CE11  FA           PLX
//   $B6:CE12  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CE01_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CE01_M0X0", 0xB6CE01);

    KIT_BLOCK(0xB6CE01, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xB6CE01, cpu->flag_z)) goto block_CE12; // $B6:CE01  BEQ $CE12

    KIT_BLOCK(0xB6CE03, kit_cycles(kW16, kW16, {0xDA, 0x84, 0x22}));
    kit_phx16(cpu);                                              // $B6:CE03  PHX
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6CE03, 0x82), cpu->y);        // $B6:CE04  STY $82
    KIT_JSL(lbl::Sprite_Despawn, 0xB6CE06);                      // $B6:CE06  JSL $BD:F476

    KIT_BLOCK(0xB6CE0A, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0xF63F);                                      // $B6:CE0A  LDY #$F63F
    KIT_JSL(lbl::CODE_B5802F, 0xB6CE0D);                         // $B6:CE0D  JSL $B5:802F

    KIT_BLOCK(0xB6CE11, kit_cycles(kW16, kW16, {0xFA}));
    kit_plx16(cpu);                                              // $B6:CE11  PLX

block_CE12:
    KIT_BLOCK(0xB6CE12, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6CE12);                                           // $B6:CE12  RTS
}
