// Walking animation of the hero being run: clears the run flag (bit 2 of the
// hero word $1699) and starts animation 3 on foot, or, with a mount recorded
// in the hero's mount slot word $0512, the mount's walking animation $26 +
// type - 9 through CODE_BE8092.
//
// extent: $BF:92C5-$92E4, the routine's stated addresses
// free bytes: $BF:92C5 $84 direct page, not absolute $0084 (shortest)
// stated at: $BF:92D8 JSL Player_SetAnimation
// stated at: $BF:92DC RTS
// stated at: $BF:92E0 JSL CODE_BE8092
// stated at: $BF:92E4 RTS
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its block addresses and
// returns fix every instruction length.
//
//   $BF:92C5  A4 84        LDY $84
//   $BF:92C7  B9 99 16     LDA $1699,Y
//   $BF:92CA  29 FB FF     AND #$FFFB
//   $BF:92CD  99 99 16     STA $1699,Y
//   $BF:92D0  B9 12 05     LDA $0512,Y
//   $BF:92D3  D0 08        BNE $92DD
//   $BF:92D5  A9 03 00     LDA #$0003
//   $BF:92D8  22 A4 80 BE  JSL $BE:80A4
//   $BF:92DC  60           RTS
//   $BF:92DD  A9 26 00     LDA #$0026
//   $BF:92E0  22 92 80 BE  JSL $BE:8092
//   $BF:92E4  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF92C5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF92C5_M0X0", 0xBF92C5);

    KIT_BLOCK(0xBF92C5, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0x99, 0xB9, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF92C5, 0x84))); // $BF:92C5  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF92C5, 0x1699))); // $BF:92C7  LDA $1699,Y
    kit_and16<kNoFlags>(cpu, 0xFFFB);                                    // $BF:92CA  AND #$FFFB
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BF:92CD  STA $1699,Y
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF92C5, 0x0512))); // $BF:92D0  LDA $0512,Y
    if (kit_branch(cpu, 0xBF92C5, !cpu->flag_z)) goto block_92DD;        // $BF:92D3  BNE $92DD

    KIT_BLOCK(0xBF92D5, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0003);                                              // $BF:92D5  LDA #$0003
    KIT_JSL(lbl::Player_SetAnimation, 0xBF92D8);                         // $BF:92D8  JSL $BE:80A4

    KIT_BLOCK(0xBF92DC, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF92DC);                                                   // $BF:92DC  RTS

block_92DD:
    KIT_BLOCK(0xBF92DD, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0026);                                              // $BF:92DD  LDA #$0026
    KIT_JSL(lbl::CODE_BE8092, 0xBF92E0);                                 // $BF:92E0  JSL $BE:8092

    KIT_BLOCK(0xBF92E4, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF92E4);                                                   // $BF:92E4  RTS
}
