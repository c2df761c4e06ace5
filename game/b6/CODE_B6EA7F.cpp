// Step-script boss, animation request: when the controller's $10D1 holds an animation number it is
// cleared and the boss starts that animation (Anim_Start); every frame ends with the long jump to
// Anim_Advance.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B6EA94 exactly.
// free bytes: $B6:EA7F-$EA80 LDY $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:EA7F  A4 82        LDY $82
//   $B6:EA81  BE ED 0D     LDX $0DED,Y
//   $B6:EA84  BD D1 10     LDA $10D1,X
//   $B6:EA87  F0 07        BEQ $EA90
//   $B6:EA89  9E D1 10     STZ $10D1,X
//   $B6:EA8C  22 AF 80 BE  JSL $BE:80AF
//   $B6:EA90  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6EA7F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6EA7F_M0X0", 0xB6EA7F);

    KIT_BLOCK(0xB6EA7F, kit_cycles(kW16, kW16, {0xA4, 0xBE, 0xBD, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6EA7F, 0x82))); // $B6:EA7F  LDY $82
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6EA7F, 0x0DED))); // $B6:EA81  LDX $0DED,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6EA7F, 0x10D1)));  // $B6:EA84  LDA $10D1,X
    if (kit_branch(cpu, 0xB6EA7F, cpu->flag_z)) goto block_EA90;         // $B6:EA87  BEQ $EA90

    KIT_BLOCK(0xB6EA89, kit_cycles(kW16, kW16, {0x9E, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x10D1), 0);                            // $B6:EA89  STZ $10D1,X
    KIT_JSL(lbl::Anim_Start, 0xB6EA8C);                                  // $B6:EA8C  JSL $BE:80AF

block_EA90:
    KIT_BLOCK(0xB6EA90, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xB6EA90);                                // $B6:EA90  JML $BE:80E1
}
