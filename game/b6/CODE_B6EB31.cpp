// Step-script boss, delay: the controller's $11D5 counts down and, when it goes negative, the
// boss's sub-state becomes 2; the long jump to Anim_Advance.
//
// Bytes reconstructed from the routine's steps; they reach the step records at $B6:EB45 exactly.
// free bytes: $B6:EB31-$EB32 LDY $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:EB31  A4 82        LDY $82
//   $B6:EB33  BE ED 0D     LDX $0DED,Y
//   $B6:EB36  DE D5 11     DEC $11D5,X
//   $B6:EB39  10 06        BPL $EB41
//   $B6:EB3B  A9 02 00     LDA #$0002
//   $B6:EB3E  99 2D 15     STA $152D,Y
//   $B6:EB41  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6EB31_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6EB31_M0X0", 0xB6EB31);

    KIT_BLOCK(0xB6EB31, kit_cycles(kW16, kW16, {0xA4, 0xBE, 0xDE, 0x10}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6EB31, 0x82))); // $B6:EB31  LDY $82
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6EB31, 0x0DED))); // $B6:EB33  LDX $0DED,Y
    kit_dec16(cpu, kit_abs_x(cpu, 0x11D5));                              // $B6:EB36  DEC $11D5,X
    if (kit_branch(cpu, 0xB6EB31, !cpu->flag_n)) goto block_EB41;        // $B6:EB39  BPL $EB41

    KIT_BLOCK(0xB6EB3B, kit_cycles(kW16, kW16, {0xA9, 0x99}));
    kit_lda16(cpu, 0x0002);                                              // $B6:EB3B  LDA #$0002
    kit_wr16(cpu, kit_abs_y(cpu, 0x152D), cpu->a);                       // $B6:EB3E  STA $152D,Y

block_EB41:
    KIT_BLOCK(0xB6EB41, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xB6EB41);                                // $B6:EB41  JML $BE:80E1
}
