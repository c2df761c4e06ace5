// Remove the child once its $14C5 is 0: Y = $14F9,X; a child $14C5 not 0
// returns through the RTL at $BE:EEB7; otherwise the spawner's $11A1,X and
// $109D,X cleared, CurrentSpriteSlot = the child for Sprite_Despawn and
// back, sound effect 0 (Sound_QueueSFX_Alt_Far), then A = $01A7 and a long
// jump to Anim_Start.
//
// Bytes reconstructed from the routine's steps. The stated
// range $BE:EEB8-$EEDD fixes the length, which they fill exactly; the second run
// is the early RTL at $BE:EEB7.
//
// extent: $BE:EEB8-$EEDD, the routine's stated addresses
// extent: $BE:EEB7-$EEB7, the routine's stated RTL before its entry
// free bytes: $BE:EEC7-$EEC8 STY $82 direct page, which the fixed length takes (stated)
// free bytes: $BE:EECE-$EECF STX $82 direct page, which the fixed length takes (stated)
// stated at: $BE:EEB7 RTL
//
// precision: reconstructed
//
//   $BE:EEB8  BC F9 14     LDY $14F9,X
//   $BE:EEBB  B9 C5 14     LDA $14C5,Y
//   $BE:EEBE  D0 F7        BNE $EEB7
//   $BE:EEC0  9E A1 11     STZ $11A1,X
//   $BE:EEC3  9E 9D 10     STZ $109D,X
//   $BE:EEC6  DA           PHX
//   $BE:EEC7  84 82        STY $82
//   $BE:EEC9  22 76 F4 BD  JSL $BD:F476
//   $BE:EECD  FA           PLX
//   $BE:EECE  86 82        STX $82
//   $BE:EED0  A9 00 00     LDA #$0000
//   $BE:EED3  22 F6 FA BF  JSL $BF:FAF6
//   $BE:EED7  A9 A7 01     LDA #$01A7
//   $BE:EEDA  5C AF 80 BE  JML $BE:80AF
//
//   $BE:EEB7  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_EEB8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_EEB8_M0X0", 0xBEEEB8);

    KIT_BLOCK(0xBEEEB8, kit_cycles(kW16, kW16, {0xBC, 0xB9, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEEEB8, 0x14F9))); // $BE:EEB8  LDY $14F9,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBEEEB8, 0x14C5)));  // $BE:EEBB  LDA $14C5,Y
    if (kit_branch(cpu, 0xBEEEB8, !cpu->flag_z)) goto block_EEB7;        // $BE:EEBE  BNE $EEB7

    KIT_BLOCK(0xBEEEC0, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0xDA, 0x84, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BE:EEC0  STZ $11A1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x109D), 0);                            // $BE:EEC3  STZ $109D,X
    kit_phx16(cpu);                                                      // $BE:EEC6  PHX
    kit_wr16(cpu, kit_dp_c(cpu, 0xBEEEC0, 0x82), cpu->y);                // $BE:EEC7  STY $82
    KIT_JSL(lbl::Sprite_Despawn, 0xBEEEC9);                              // $BE:EEC9  JSL $BD:F476

    KIT_BLOCK(0xBEEECD, kit_cycles(kW16, kW16, {0xFA, 0x86, 0xA9, 0x22}));
    kit_plx16<kNoFlags>(cpu);                                            // $BE:EECD  PLX
    kit_wr16(cpu, kit_dp_c(cpu, 0xBEEECD, 0x82), cpu->x);                // $BE:EECE  STX $82
    kit_lda16(cpu, 0x0000);                                              // $BE:EED0  LDA #$0000
    KIT_JSL(lbl::Sound_QueueSFX_Alt_Far, 0xBEEED3);                      // $BE:EED3  JSL $BF:FAF6

    KIT_BLOCK(0xBEEED7, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x01A7);                                              // $BE:EED7  LDA #$01A7
    KIT_JML(lbl::Anim_Start, 0xBEEEDA);                                  // $BE:EEDA  JML $BE:80AF

block_EEB7:
    KIT_BLOCK(0xBEEEB7, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEEEB7);                                                   // $BE:EEB7  RTL
}
