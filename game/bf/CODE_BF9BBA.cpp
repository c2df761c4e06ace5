// Picks the slow walk's animation: a hero without a mount (its word
// $0512 by HeroIndex is 0) continues in CODE_BFA9B3 with animation $60,
// which starts it unless it already plays; a hero with a mount starts
// animation $26 + mount type - 9 through CODE_BE8092, always.
//
// free bytes: $BF:9BBA $84 direct page, not absolute $0084 (shortest)
// stated at: $BF:9BBA block
// stated at: $BF:9BC1 block
// stated at: $BF:9BC4 JMP
// stated at: $BF:9BC7 block
// stated at: $BF:9BCA JSL CODE_BE8092
// stated at: $BF:9BCE block
// stated at: $BF:9BCE RTS
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its tail jump at $9BC4,
// call site $9BCA, resume points ($9BC1, $9BC7) and return at $9BCE fix
// every instruction length.
//
//   $BF:9BBA  A4 84        LDY $84
//   $BF:9BBC  B9 12 05     LDA $0512,Y
//   $BF:9BBF  D0 06        BNE $9BC7
//   $BF:9BC1  A9 60 00     LDA #$0060
//   $BF:9BC4  4C B3 A9     JMP $A9B3
//   $BF:9BC7  A9 26 00     LDA #$0026
//   $BF:9BCA  22 92 80 BE  JSL $BE:8092
//   $BF:9BCE  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9BBA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9BBA_M0X0", 0xBF9BBA);

    KIT_BLOCK(0xBF9BBA, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9BBA, 0x84))); // $BF:9BBA  LDY $84
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF9BBA, 0x0512))); // $BF:9BBC  LDA $0512,Y
    if (kit_branch(cpu, 0xBF9BBA, !cpu->flag_z)) goto block_9BC7;        // $BF:9BBF  BNE $9BC7

    KIT_BLOCK(0xBF9BC1, kit_cycles(kW16, kW16, {0xA9, 0x4C}));
    kit_lda16(cpu, 0x0060);                                              // $BF:9BC1  LDA #$0060
    KIT_JMP(lbl::CODE_BFA9B3, 0xBF9BC4);                                 // $BF:9BC4  JMP $A9B3

block_9BC7:
    KIT_BLOCK(0xBF9BC7, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0026);                                              // $BF:9BC7  LDA #$0026
    KIT_JSL(lbl::CODE_BE8092, 0xBF9BCA);                                 // $BF:9BCA  JSL $BE:8092

    KIT_BLOCK(0xBF9BCE, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF9BCE);                                                   // $BF:9BCE  RTS
}
