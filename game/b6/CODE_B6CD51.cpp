// Removes a child and its item display (Y = the child; returns at once when the zero flag is set
// on entry, so an empty link is passed over): X and Y pushed; a non-zero ItemDisplayLink is freed
// (CurrentSpriteSlot = it, Sprite_Despawn), then the child (CurrentSpriteSlot = it,
// Sprite_Despawn); X pulled; RTS. No link word is written.
//
// Bytes reconstructed from the routine's steps; they fill the space up to the next label
// ($B6:CD69) exactly, which fixes their length but not the choice of instructions.
// free bytes: $B6:CD5A-$CD5B STA $82 direct page (shortest)
// free bytes: $B6:CD61-$CD62 STA $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:CD51  F0 15        BEQ $CD68
//   $B6:CD53  DA           PHX
//   $B6:CD54  5A           PHY
//   $B6:CD55  B9 E9 13     LDA $13E9,Y
//   $B6:CD58  F0 06        BEQ $CD60
//   $B6:CD5A  85 82        STA $82
//   $B6:CD5C  22 76 F4 BD  JSL $BD:F476
//   $B6:CD60  68           PLA
//   $B6:CD61  85 82        STA $82
//   $B6:CD63  22 76 F4 BD  JSL $BD:F476
//   $B6:CD67  FA           PLX
//   $B6:CD68  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CD51_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CD51_M0X0", 0xB6CD51);

    KIT_BLOCK(0xB6CD51, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xB6CD51, cpu->flag_z)) goto block_CD68;        // $B6:CD51  BEQ $CD68

    KIT_BLOCK(0xB6CD53, kit_cycles(kW16, kW16, {0xDA, 0x5A, 0xB9, 0xF0}));
    kit_phx16(cpu);                                                     // $B6:CD53  PHX
    kit_phy16(cpu);                                                     // $B6:CD54  PHY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CD53, 0x13E9))); // $B6:CD55  LDA $13E9,Y
    if (kit_branch(cpu, 0xB6CD53, cpu->flag_z)) goto block_CD60;        // $B6:CD58  BEQ $CD60

    KIT_BLOCK(0xB6CD5A, kit_cycles(kW16, kW16, {0x85, 0x22}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6CD5A, 0x82), cpu->a);               // $B6:CD5A  STA $82
    KIT_JSL(lbl::Sprite_Despawn, 0xB6CD5C);                             // $B6:CD5C  JSL $BD:F476

block_CD60:
    KIT_BLOCK(0xB6CD60, kit_cycles(kW16, kW16, {0x68, 0x85, 0x22}));
    kit_pla16(cpu);                                                     // $B6:CD60  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6CD60, 0x82), cpu->a);               // $B6:CD61  STA $82
    KIT_JSL(lbl::Sprite_Despawn, 0xB6CD63);                             // $B6:CD63  JSL $BD:F476

    KIT_BLOCK(0xB6CD67, kit_cycles(kW16, kW16, {0xFA}));
    kit_plx16(cpu);                                                     // $B6:CD67  PLX

block_CD68:
    KIT_BLOCK(0xB6CD68, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6CD68);                                                  // $B6:CD68  RTS
}
