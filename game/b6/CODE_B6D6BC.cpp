// Item display state 12, the hop: X = CurrentSpriteSlot, Y = the active hero
// (Player_GetIndexOffset_Far), the Y speed minus $0070 (a negative result moves the state word up
// by one), the horizontal follow step CODE_B6D6DC, the move, and a long jump to Anim_Advance.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D6DC) bounds them; the byte at
// $B6:D6DB, after the long jump, is not fixed by the steps and is left out.
// free bytes: $B6:D6BC-$D6BD LDX $82 direct page (shortest)
// gap: $B6:D6DB after the JML $BE:80E1 at $B6:D6D7, before the next label: bytes the
//      steps' forms leave over, not known
//
// precision: reconstructed
//
//   $B6:D6BC  A6 82        LDX $82
//   $B6:D6BE  22 9C 9B 80  JSL $80:9B9C
//   $B6:D6C2  BD F1 0E     LDA $0EF1,X
//   $B6:D6C5  38           SEC
//   $B6:D6C6  E9 70 00     SBC #$0070
//   $B6:D6C9  9D F1 0E     STA $0EF1,X
//   $B6:D6CC  10 03        BPL $D6D1
//   $B6:D6CE  FE 29 10     INC $1029,X
//   $B6:D6D1  20 DC D6     JSR $D6DC
//   $B6:D6D4  20 90 93     JSR $9390
//   $B6:D6D7  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D6BC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D6BC_M0X0", 0xB6D6BC);

    KIT_BLOCK(0xB6D6BC, kit_cycles(kW16, kW16, {0xA6, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D6BC, 0x82)));        // $B6:D6BC  LDX $82
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6D6BE);                   // $B6:D6BE  JSL $80:9B9C

    KIT_BLOCK(0xB6D6C2, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE9, 0x9D, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D6C2, 0x0EF1))); // $B6:D6C2  LDA $0EF1,X
    kit_sec(cpu);                                                        // $B6:D6C5  SEC
    kit_sbc16(cpu, 0x0070);                                              // $B6:D6C6  SBC #$0070
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:D6C9  STA $0EF1,X
    if (kit_branch(cpu, 0xB6D6C2, !cpu->flag_n)) goto block_D6D1;        // $B6:D6CC  BPL $D6D1

    KIT_BLOCK(0xB6D6CE, kit_cycles(kW16, kW16, {0xFE}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:D6CE  INC $1029,X

block_D6D1:
    KIT_BLOCK(0xB6D6D1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6D6DC, 0xB6D6D1);                                 // $B6:D6D1  JSR $D6DC

    KIT_BLOCK(0xB6D6D4, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity_Map, 0xB6D6D4);                    // $B6:D6D4  JSR $9390

    KIT_BLOCK(0xB6D6D7, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xB6D6D7);                                // $B6:D6D7  JML $BE:80E1
}
