// Step-script boss, fall: the contact test CODE_BFC6EE (carry not used); the boss's y speed drops
// by the controller's gravity word $0F8D (16-bit, no limit); the terrain collision CODE_BFFB78
// moves and lands it; the long jump to Anim_Advance. The sub-state does not change here.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B6E9B1 exactly.
// free bytes: $B6:E99A-$E99B LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:E996  22 EE C6 BF  JSL $BF:C6EE
//   $B6:E99A  A6 82        LDX $82
//   $B6:E99C  BC ED 0D     LDY $0DED,X
//   $B6:E99F  BD F1 0E     LDA $0EF1,X
//   $B6:E9A2  38           SEC
//   $B6:E9A3  F9 8D 0F     SBC $0F8D,Y
//   $B6:E9A6  9D F1 0E     STA $0EF1,X
//   $B6:E9A9  22 78 FB BF  JSL $BF:FB78
//   $B6:E9AD  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E996_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E996_M0X0", 0xB6E996);

    KIT_BLOCK(0xB6E996, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6EE, 0xB6E996);                                 // $B6:E996  JSL $BF:C6EE

    KIT_BLOCK(0xB6E99A, kit_cycles(kW16, kW16, {0xA6, 0xBC, 0xBD, 0x38, 0xF9, 0x9D, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E99A, 0x82))); // $B6:E99A  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E99A, 0x0DED))); // $B6:E99C  LDY $0DED,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E99A, 0x0EF1))); // $B6:E99F  LDA $0EF1,X
    kit_sec(cpu);                                                        // $B6:E9A2  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E99A, 0x0F8D)));  // $B6:E9A3  SBC $0F8D,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:E9A6  STA $0EF1,X
    KIT_JSL(lbl::CODE_BFFB78, 0xB6E9A9);                                 // $B6:E9A9  JSL $BF:FB78

    KIT_BLOCK(0xB6E9AD, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xB6E9AD);                                // $B6:E9AD  JML $BE:80E1
}
