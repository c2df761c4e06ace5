// Step-script boss, delay with contact: the contact test CODE_BFC6EE (carry not used); the
// controller's $11D5 counts down and, when it goes negative, the boss's sub-state becomes 2; the
// long jump to Anim_Advance.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B6EA7B exactly.
// free bytes: $B6:EA67-$EA68 LDY $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:EA63  22 EE C6 BF  JSL $BF:C6EE
//   $B6:EA67  A4 82        LDY $82
//   $B6:EA69  BE ED 0D     LDX $0DED,Y
//   $B6:EA6C  DE D5 11     DEC $11D5,X
//   $B6:EA6F  10 06        BPL $EA77
//   $B6:EA71  A9 02 00     LDA #$0002
//   $B6:EA74  99 2D 15     STA $152D,Y
//   $B6:EA77  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6EA63_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6EA63_M0X0", 0xB6EA63);

    KIT_BLOCK(0xB6EA63, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6EE, 0xB6EA63);                                 // $B6:EA63  JSL $BF:C6EE

    KIT_BLOCK(0xB6EA67, kit_cycles(kW16, kW16, {0xA4, 0xBE, 0xDE, 0x10}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6EA67, 0x82))); // $B6:EA67  LDY $82
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6EA67, 0x0DED))); // $B6:EA69  LDX $0DED,Y
    kit_dec16(cpu, kit_abs_x(cpu, 0x11D5));                              // $B6:EA6C  DEC $11D5,X
    if (kit_branch(cpu, 0xB6EA67, !cpu->flag_n)) goto block_EA77;        // $B6:EA6F  BPL $EA77

    KIT_BLOCK(0xB6EA71, kit_cycles(kW16, kW16, {0xA9, 0x99}));
    kit_lda16(cpu, 0x0002);                                              // $B6:EA71  LDA #$0002
    kit_wr16(cpu, kit_abs_y(cpu, 0x152D), cpu->a);                       // $B6:EA74  STA $152D,Y

block_EA77:
    KIT_BLOCK(0xB6EA77, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xB6EA77);                                // $B6:EA77  JML $BE:80E1
}
