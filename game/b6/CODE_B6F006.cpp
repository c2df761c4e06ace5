// Boss run step with snap: CODE_B6F012, and when it reports the target x reached or passed (carry
// set) x $0B19 = BossTargetX $0FC1. RTS with the carry and X = CurrentSpriteSlot.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B6F012 exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:F006  20 12 F0     JSR $F012
//   $B6:F009  90 06        BCC $F011
//   $B6:F00B  BD C1 0F     LDA $0FC1,X
//   $B6:F00E  9D 19 0B     STA $0B19,X
//   $B6:F011  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F006_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F006_M0X0", 0xB6F006);

    KIT_BLOCK(0xB6F006, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6F012, 0xB6F006);                                // $B6:F006  JSR $F012

    KIT_BLOCK(0xB6F009, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6F009, !cpu->flag_c)) goto block_F011;       // $B6:F009  BCC $F011

    KIT_BLOCK(0xB6F00B, kit_cycles(kW16, kW16, {0xBD, 0x9D}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F00B, 0x0FC1))); // $B6:F00B  LDA $0FC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                      // $B6:F00E  STA $0B19,X

block_F011:
    KIT_BLOCK(0xB6F011, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6F011);                                                  // $B6:F011  RTS
}
