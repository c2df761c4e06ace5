// Removes a child and its item display as CODE_B6CD51 does (passing over an entry with the zero
// flag set), then spawns one object from the init script $B5:F63F (CODE_B5802F, carry not tested)
// while CurrentSpriteSlot still names the freed child; X pulled; RTS.
//
// Bytes reconstructed from the routine's steps; they fill the space up to the next label
// ($B6:CDCB) exactly, which fixes their length but not the choice of instructions.
// free bytes: $B6:CDB5-$CDB6 STA $82 direct page (shortest)
// free bytes: $B6:CDBC-$CDBD STA $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:CDAC  F0 1C        BEQ $CDCA
//   $B6:CDAE  DA           PHX
//   $B6:CDAF  5A           PHY
//   $B6:CDB0  B9 E9 13     LDA $13E9,Y
//   $B6:CDB3  F0 06        BEQ $CDBB
//   $B6:CDB5  85 82        STA $82
//   $B6:CDB7  22 76 F4 BD  JSL $BD:F476
//   $B6:CDBB  68           PLA
//   $B6:CDBC  85 82        STA $82
//   $B6:CDBE  22 76 F4 BD  JSL $BD:F476
//   $B6:CDC2  A0 3F F6     LDY #$F63F
//   $B6:CDC5  22 2F 80 B5  JSL $B5:802F
//   $B6:CDC9  FA           PLX
//   $B6:CDCA  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CDAC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CDAC_M0X0", 0xB6CDAC);

    KIT_BLOCK(0xB6CDAC, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xB6CDAC, cpu->flag_z)) goto block_CDCA;        // $B6:CDAC  BEQ $CDCA

    KIT_BLOCK(0xB6CDAE, kit_cycles(kW16, kW16, {0xDA, 0x5A, 0xB9, 0xF0}));
    kit_phx16(cpu);                                                     // $B6:CDAE  PHX
    kit_phy16(cpu);                                                     // $B6:CDAF  PHY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CDAE, 0x13E9))); // $B6:CDB0  LDA $13E9,Y
    if (kit_branch(cpu, 0xB6CDAE, cpu->flag_z)) goto block_CDBB;        // $B6:CDB3  BEQ $CDBB

    KIT_BLOCK(0xB6CDB5, kit_cycles(kW16, kW16, {0x85, 0x22}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6CDB5, 0x82), cpu->a);               // $B6:CDB5  STA $82
    KIT_JSL(lbl::Sprite_Despawn, 0xB6CDB7);                             // $B6:CDB7  JSL $BD:F476

block_CDBB:
    KIT_BLOCK(0xB6CDBB, kit_cycles(kW16, kW16, {0x68, 0x85, 0x22}));
    kit_pla16(cpu);                                                     // $B6:CDBB  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6CDBB, 0x82), cpu->a);               // $B6:CDBC  STA $82
    KIT_JSL(lbl::Sprite_Despawn, 0xB6CDBE);                             // $B6:CDBE  JSL $BD:F476

    KIT_BLOCK(0xB6CDC2, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0xF63F);                                             // $B6:CDC2  LDY #$F63F
    KIT_JSL(lbl::CODE_B5802F, 0xB6CDC5);                                // $B6:CDC5  JSL $B5:802F

    KIT_BLOCK(0xB6CDC9, kit_cycles(kW16, kW16, {0xFA}));
    kit_plx16(cpu);                                                     // $B6:CDC9  PLX

block_CDCA:
    KIT_BLOCK(0xB6CDCA, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6CDCA);                                                  // $B6:CDCA  RTS
}
