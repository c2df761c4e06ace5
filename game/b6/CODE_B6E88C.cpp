// Step-script boss, hit phase: the contact test CODE_BFC703 (carry not used) and the hit-flag test
// CODE_BFC6C9; no hit: the long jump to Anim_Advance. A hit: collision class $11A1 = 0, the sub-
// state on by one, the animation the controller's $10D1 names started (not tested: 0 starts
// animation 0), sound 0 through the alternative entry, and the sprite linked in $14F9 replaced:
// with it as CurrentSpriteSlot (the boss's slot kept on the stack) the object of template $F6BD is
// spawned (CODE_B5804C, carry not tested) and the linked sprite freed (Sprite_Despawn);
// CurrentSpriteSlot is the boss again at the RTL.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B6E8C8 exactly.
// free bytes: $B6:E8B1-$E8B2 LDX $82 direct page (shortest)
// free bytes: $B6:E8B7-$E8B8 STA $82 direct page (shortest)
// free bytes: $B6:E8C5-$E8C6 STX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:E88C  22 03 C7 BF  JSL $BF:C703
//   $B6:E890  22 C9 C6 BF  JSL $BF:C6C9
//   $B6:E894  B0 04        BCS $E89A
//   $B6:E896  5C E1 80 BE  JML $BE:80E1
//   $B6:E89A  9E A1 11     STZ $11A1,X
//   $B6:E89D  FE 2D 15     INC $152D,X
//   $B6:E8A0  BC ED 0D     LDY $0DED,X
//   $B6:E8A3  B9 D1 10     LDA $10D1,Y
//   $B6:E8A6  22 AF 80 BE  JSL $BE:80AF
//   $B6:E8AA  A9 00 00     LDA #$0000
//   $B6:E8AD  22 F6 FA BF  JSL $BF:FAF6
//   $B6:E8B1  A6 82        LDX $82
//   $B6:E8B3  DA           PHX
//   $B6:E8B4  BD F9 14     LDA $14F9,X
//   $B6:E8B7  85 82        STA $82
//   $B6:E8B9  A0 BD F6     LDY #$F6BD
//   $B6:E8BC  22 4C 80 B5  JSL $B5:804C
//   $B6:E8C0  22 76 F4 BD  JSL $BD:F476
//   $B6:E8C4  FA           PLX
//   $B6:E8C5  86 82        STX $82
//   $B6:E8C7  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E88C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E88C_M0X0", 0xB6E88C);

    KIT_BLOCK(0xB6E88C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC703, 0xB6E88C);                                 // $B6:E88C  JSL $BF:C703

    KIT_BLOCK(0xB6E890, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6C9, 0xB6E890);                                 // $B6:E890  JSL $BF:C6C9

    KIT_BLOCK(0xB6E894, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6E894, cpu->flag_c)) goto block_E89A;         // $B6:E894  BCS $E89A

    KIT_BLOCK(0xB6E896, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xB6E896);                                // $B6:E896  JML $BE:80E1

block_E89A:
    KIT_BLOCK(0xB6E89A, kit_cycles(kW16, kW16, {0x9E, 0xFE, 0xBC, 0xB9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $B6:E89A  STZ $11A1,X
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x152D));                    // $B6:E89D  INC $152D,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E89A, 0x0DED))); // $B6:E8A0  LDY $0DED,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E89A, 0x10D1)));  // $B6:E8A3  LDA $10D1,Y
    KIT_JSL(lbl::Anim_Start, 0xB6E8A6);                                  // $B6:E8A6  JSL $BE:80AF

    KIT_BLOCK(0xB6E8AA, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0000);                                              // $B6:E8AA  LDA #$0000
    KIT_JSL(lbl::Sound_QueueSFX_Alt_Far, 0xB6E8AD);                      // $B6:E8AD  JSL $BF:FAF6

    KIT_BLOCK(0xB6E8B1, kit_cycles(kW16, kW16, {0xA6, 0xDA, 0xBD, 0x85, 0xA0, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E8B1, 0x82))); // $B6:E8B1  LDX $82
    kit_phx16(cpu);                                                      // $B6:E8B3  PHX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E8B1, 0x14F9))); // $B6:E8B4  LDA $14F9,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6E8B1, 0x82), cpu->a);                // $B6:E8B7  STA $82
    kit_ldy16(cpu, 0xF6BD);                                              // $B6:E8B9  LDY #$F6BD
    KIT_JSL(lbl::CODE_B5804C, 0xB6E8BC);                                 // $B6:E8BC  JSL $B5:804C

    KIT_BLOCK(0xB6E8C0, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_Despawn, 0xB6E8C0);                              // $B6:E8C0  JSL $BD:F476

    KIT_BLOCK(0xB6E8C4, kit_cycles(kW16, kW16, {0xFA, 0x86, 0x6B}));
    kit_plx16(cpu);                                                      // $B6:E8C4  PLX
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6E8C4, 0x82), cpu->x);                // $B6:E8C5  STX $82
    KIT_RTL(0xB6E8C7);                                                   // $B6:E8C7  RTL
}
