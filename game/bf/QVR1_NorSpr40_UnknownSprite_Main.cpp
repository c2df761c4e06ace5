// Main routine of sprite type $40: advances its animation and publishes its
// attribute word in $1E23 for the level code that reads it.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instructions.
//
// precision: instruction
//
//   $BF:FCFC  22 E1 80 BE  JSL $BE:80E1
//   $BF:FD00  A6 82        LDX $82
//   $BF:FD02  BD 69 0C     LDA $0C69,X
//   $BF:FD05  8D 23 1E     STA $1E23
//   $BF:FD08  6B           RTL
#include "recomp_labels.h"
#include "wram/effects_records.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

int QVR1_NorSpr40_UnknownSprite_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr40_UnknownSprite_Main_M0X0", 0xBFFCFC);

    KIT_BLOCK(0xBFFCFC, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFFCFC); // JSL $BE:80E1

    KIT_BLOCK(0xBFFD00, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x8D, 0x6B}));
    kit_charge_dp(cpu, 0xBFFD00);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));         // LDX $82
    kit_charge_page_cross(cpu, 0xBFFD00, wram::SpriteAttributes, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteAttributes)));       // LDA $0C69,X
    kit_wr16(cpu, kit_abs(cpu, wram::PublishedAttributes), cpu->a);              // STA $1E23
    KIT_RTL(0xBFFD08);                                                           // RTL
}
